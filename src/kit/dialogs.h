#pragma once
// Resource dialogs and their fields.
//
// A dialog (or a tab page, which is a dialog of its own) is described by
// resources/dialogs/<id>.json (format: resources/dialogs/README.md). Most
// operations act on the current dialog, chosen by WDialogLoad or
// WDialogSelect, and name a control ("field") by its id.
//
// Conventions:
// - Loading a dialog that is already loaded only makes it current; its
//   fields keep their contents. Hiding keeps it loaded with its contents.
// - Filling a field from the program never raises FieldChangedEvent; a
//   user's change does (when enabled with KitEnableEvent(10, 1)): value1 and
//   value2 both hold the changed field, win the id of the dialog or page
//   that owns it. Edit fields raise it when the user leaves a field he
//   edited; selection fields (combo, list, check, radio) at once.
// - Push buttons raise PushButtonEvent (win: owning dialog or page id,
//   value1: button id). A dialog's close box and Escape raise button 2.
// - A user's change of tab page raises TabChangedEvent (win: dialog that
//   holds the tab control, value1: tab control, value2: the new page's id).
// - Field states: 0 disabled, 1 enabled, 2 read-only (shown, not editable;
//   for a button the same as disabled), 3 hidden.
// - Positions in combos, lists and radio groups are 1-based; 0 is "none".
// - Unknown dialog or control ids never crash: the operation does nothing,
//   records an error (KitErrorInfo) and writes a trace line.
//
// Empty numeric fields: WDialogGetDouble, WDialogGetReal and
// WDialogGetInteger return false when the field is empty or holds no number
// (unless it showed a number of the program's and the user emptied it or
// typed letters: that is refused, see KitRangeRefusalMessages),
// give `value` the preset empty value (KitEmptyFieldValues; -999 until set)
// and record error 1010 (empty) or 1011 (not a number). To keep a stored
// value when the user left the field empty:
//     double v;
//     if (kit::WDialogGetDouble(kDepthField, v)) depth = v;
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Show modes.
enum DialogShowMode { kModal = 1, kModeless = 2, kSemiModeless = 3 };
// Field states.
enum FieldState { kDisabled = 0, kEnabled = 1, kReadOnly = 2, kHidden = 3 };
// Left-out position of WDialogShow.
constexpr int kDefaultPosition = -1;

// --- dialogs --------------------------------------------------------------
void WDialogLoad(int id);
// Makes a loaded dialog or tab page current.
void WDialogSelect(int id);
// Id of the current dialog or page (0: none).
int WDialogCurrent();
// Shows the current dialog (for a page: the dialog that holds it) at x, y
// pixels (kDefaultPosition: centred on the main window), with the focus on
// `focusField` (0: the first field). Mode 1 modal: returns when one of its
// push buttons (or the close box) was pressed, and hides it again; that
// PushButtonEvent stays queued for the program. Mode 2 modeless. Mode 3
// semi-modeless: the other windows take no input while it is shown, but the
// call returns at once and its events come through KitNextEvent.
void WDialogShow(int x = kDefaultPosition, int y = kDefaultPosition, int focusField = 0,
                 int mode = kSemiModeless);
void WDialogHide();
// Unloads the current dialog (its contents are lost); no dialog is current.
void WDialogUnload();
// Caption and title-bar icon (icon id 0: keep the icon).
void WDialogTitle(std::string_view caption, int icon = 0);
// Title-bar icon only.
void WDialogTitle(int icon);
// Width (and height, when above 0) of the current dialog in dialog units;
// controls beyond the new edge are cut off, not moved.
void WDialogSize(int width, int height = 0);
// Shows page `page` of tab control `tabControl` (no TabChangedEvent).
void WDialogSetTab(int tabControl, int page);
// A page's tab: state 0 disabled, 1 enabled, 3 hidden.
void WDialogTabState(int tabControl, int page, int state);
// Page currently shown by a tab control (0 when none).
int WDialogGetTab(int tabControl);

// --- fields ---------------------------------------------------------------
// Text of a label, edit field, button, group box or check box; multi-line
// fields split lines at CR LF (or LF).
void WDialogPutString(int field, std::string_view text);
void WDialogGetString(int field, std::string& text);
// Numbers shown by an edit descriptor such as "(F10.2)"; an empty format
// uses the field's own format from its resource, else a general format.
// The text enters the field without leading and trailing blanks.
void WDialogPutDouble(int field, double value, std::string_view format = {});
bool WDialogGetDouble(int field, double& value);
void WDialogPutReal(int field, float value, std::string_view format = {});
bool WDialogGetReal(int field, float& value);
void WDialogPutInteger(int field, int value, std::string_view format = {});
bool WDialogGetInteger(int field, int& value);
// An integer field for a count the program holds as a real: a whole value
// is shown as an integer, any other as it stands. Untouched, the field
// gives back exactly the value put, whole or not; what the user types must
// be a whole number within the range. (Read with the int form, a value
// that is not whole reads as unreadable, error 1011, and the empty value.)
void WDialogPutInteger(int field, double value, std::string_view format = {});
bool WDialogGetInteger(int field, double& value);
// Ranges checked when a field is read. A value the user typed outside the
// range is refused: the field shows again the value it held, the read gives
// that value, error 1013 is recorded and a message names the field (by the
// label on its left) and its range. The value a field holds is what last
// gave it its text: its resource, WDialogPutString as much as a number put,
// or a read that took what the user typed. A value outside the range is
// never taken at a bound; a field that held no number (empty, letters)
// shows that text again and the read gives the empty value, as for an empty
// field. A number put and not edited reads back exactly as put, whatever
// digits the field shows; where it lies outside the range (a value a file
// brought) in a field the user can edit, the read refuses it as
// WDialogRefuseShownOutsideRange does, so that no dialog takes such a value
// back in silence. Use the limits below for an open side.
constexpr double kNoLowerLimit = -1.0e300;
constexpr double kNoUpperLimit = 1.0e300;
void WDialogRangeDouble(int field, double min, double max);
void WDialogRangeInteger(int field, int min, int max);
// Values the get routines give for empty numeric fields.
void KitEmptyFieldValues(int integerValue, float realValue, double doubleValue);
// Whether a refused value is told to the user by the toolkit's own message
// (on at start); a caller that tells in its own words turns it off around
// its reads.
void KitRangeRefusalMessages(bool on);
// Whether a read refuses an untouched number outside its field's range (on
// at start, see WDialogRefuseShownOutsideRange). A caller that takes the
// project's own values back without the user's asking (a save, which writes
// what the project holds) turns it off around its reads: the value reads
// back as it was put, with no message. What the user typed is judged as
// ever.
void KitRefuseShownValues(bool on);
// Letters, or a field emptied, where the program had put a number into a
// field the user can edit, are refused in the same way as a number out of
// range: the field shows its number again, the read gives it, and the
// message says what the field takes.
//
// A value the program refuses by its own rule (a grid cell, a factor that
// must not be negative): traced, and kept like the toolkit's refusals.
void KitNoteRefusal(int dialog, int field, std::string_view what);
// A number the program put into a field the user can edit, shown untouched
// and outside the field's range (a value that came from a file), is refused
// as a typed one would be: the message names the field and what it takes,
// the value stays, and the refusal waits for KitTakeRefusal. A field the
// user cannot edit, or one typed into (judged when it was read), is not
// refused here, nor is any while another refusal waits. True when refused.
bool WDialogRefuseShownOutsideRange(int field);
// The first value refused since the last call: its dialog (or page) and
// field; false when none. Forgets it. A read that refused keeps its dialog
// open with that field selected.
bool KitTakeRefusal(int& dialog, int& field);
// Words of the resources, for a message that sends the user to a field.
// The title dialog or page `id` states in its resource ("Option", "Basic").
std::string KitDialogTitleOf(int id);
// The label `field` of `page` (0: of `dialog` itself) is known by where it
// stands, as a refusal names it, without its unit; `dialog` is loaded if
// need be, and the current dialog stays current. Empty when the field has
// no label.
std::string KitFieldLabel(int dialog, int page, int field);
// Where the user finds command `command` in menu resource `menu`: the
// path of its item, or of the item whose tool-bar twin it is ("Define >
// Analysis Option"); empty when the menu holds neither.
std::string KitMenuPath(int menu, int command);
// The tool tip of command `command`'s button in tool-bar resource
// `toolbar`; empty when the tool bar has no such button.
std::string KitToolTipOf(int toolbar, int command);
// The edit descriptor numeric field `field` of dialog or page `id` shows
// its value by, as its resource states it ("(F10.2)"); empty when the
// field states none.
std::string KitFieldFormat(int id, int field);

// Gives `field` of the current dialog the keyboard focus with its whole
// text selected, its window in front.
void WDialogSelectField(int field);

void WDialogPutCheckBox(int field, int on);
void WDialogGetCheckBox(int field, int& on);
// Checks radio button `field` (the others of its group clear).
void WDialogPutRadioButton(int field);
// Checks the button at 1-based `position` of the group holding `field`.
void WDialogPutRadioButton(int field, int position);
// 1-based position of the checked button in the group holding `field`
// (0 when none is checked).
void WDialogGetRadioButton(int field, int& position);

// Combo boxes and lists: fills with the first n entries of `list` (trailing
// blanks dropped) and selects entry `selected` (0: none).
void WDialogPutMenu(int field, const std::vector<std::string>& list, int n, int selected);
// Selects entry `selected` of a filled combo or list (0: none).
void WDialogPutOption(int field, int selected);
// Selected entry (0: none), and optionally its text.
void WDialogGetMenu(int field, int& entry);
void WDialogGetMenu(int field, int& entry, std::string& text);

// 0 disabled, 1 enabled, 2 read-only, 3 hidden.
void WDialogFieldState(int field, int state);
// Text and background colour (r + 256 g + 65536 b; -1 keeps the default).
void WDialogColour(int field, int textColour, int background);
// Puts icon resource `imageId` (resources/icons/<id>.png) on a button or
// image control; kind 2 (icon) is the only kind used.
void WDialogPutImage(int field, int imageId, int kind = 2);
void WDialogTooltip(int field, std::string_view text);
// Progress bar: mode 0 sets the value, mode 1 adds to it.
void WDialogPutProgressBar(int field, int value, int mode = 0);
void WDialogRangeProgressBar(int field, int min, int max);

// Tree controls (built from a menu resource: items carry its command ids).
// Selected item's id (0: none); replace an item's text.
void WDialogGetTreeView(int field, int& item);
void WDialogSetTreeViewString(int field, int item, std::string_view text);

// Facts about a control of the current dialog, known from the resource even
// before the dialog is first shown: 1 x, 2 y, 3 width, 4 height (pixels).
int KitFieldInfo(int field, int code);
// Facts about dialogs and common dialogs:
// 1 the current dialog's id; 4 answer of the last message box or common
// dialog (1 OK/Yes/chosen, 2 No, 0 Cancel); 6 left, 7 top, 8 width, 9 height
// of the current dialog in pixels; 10 the number of the present showing of
// the current dialog (for a tab page, of the dialog holding it): 0 while it
// is not on the screen, and a new number, never used before, each time it
// is shown after being hidden.
int KitDialogInfo(int code);

}  // namespace kit
