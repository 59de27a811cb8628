/*
 * Defines gView, the single view state shared across the program.
 */
#include "app/view_state.h"

ViewState gView;
