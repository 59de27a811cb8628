#pragma once
// The Loads dialog: its tab control holds the pile-head load page and the
// lateral cyclic-load, distributed-load and group-effect pages. It is closed
// as a whole, so every page that shows the project's values is read back
// when it closes, whichever page is in front.
#include "base/core/dialog_state.h"

// Shows the Loads dialog on `page` (one of its four pages) with that page
// current. A Loads dialog that was not on the screen has all four pages
// filled from the project first; one already shown has only `page` filled
// again, so that what was typed on the others stays (`stateBefore`, the
// dialog state before the caller set the page's own, tells which page a
// Show routine filled). False when the dialog or page could not be loaded.
bool OpenLoadsDialogOnPage(int page, DialogStateKind stateBefore);

// The dialog state whose close row closes the Loads dialog (the pile-head
// load page's, the first of its pages). Asked when its close box is
// pressed: a page of a load state set by the page's own Show routine is
// noted as read back too.
DialogStateKind LoadsDialogCloseState();

// What closes it. The close box reads every page with its reader (the
// pile-head load page with its loading radio buttons); the OK buttons read
// the pile-head loads without them, as the page's own OK always has.
enum class LoadsClose { kCloseBox, kOkButton };

// Reads back each page that shows the project's values (those filled since
// the dialog was shown, the page of a load state set by a page's own Show
// routine, and `okPage`, the page whose OK was pressed, if any), hides the
// dialog and redraws the profile. The caller runs the change check. A value
// refused on any page stores nothing and leaves the dialog open on that
// field, its page in front: false then.
bool CloseLoadsDialog(LoadsClose how, int okPage = 0);
