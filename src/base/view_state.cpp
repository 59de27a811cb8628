/*
 * The process's single ViewState, which view_state.h declares extern.
 */
#include "base/view_state.h"

ViewState gView;
