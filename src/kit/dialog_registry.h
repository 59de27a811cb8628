#pragma once
// The loaded dialogs and their controls, shared by the dialog operations,
// the windows (a pane can hold a dialog) and the test seam.
#include <QDialog>
#include <QJsonObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "kit/kit_detail.h"

class QButtonGroup;
class QTabWidget;

namespace kit::dlg {

struct Control {
  int id = 0;
  QString kind;  // as in the resource: label, text, real, integer, ...
  QPointer<QWidget> widget;
  QJsonObject desc;
  QString format;  // edit descriptor of a numeric field
  bool hasRange = false;
  double min = 0;
  double max = 0;
  int group = 0;  // radio group number
  int state = 1;  // 0 disabled, 1 enabled, 2 read-only, 3 hidden
  int textColour = -1;
  int background = -1;
  bool multiline = false;
  bool fill = false;       // covers the whole dialog and follows its size
  int maxLength = 0;       // >0: longest text kept by a multi-line field
  std::vector<int> pages;  // tab control: page ids in order
  // What an edit field holds: the text the program or the resource last
  // gave it, or that a read last took from the user, and the number that
  // text stands for (none for an empty text or letters). While the text
  // stands unchanged, reading the field gives the number itself, not what
  // its shown digits round it to; a refused value brings this text back.
  bool holdsNumber = false;
  double heldNumber = 0;
  QString heldText;
};

class KitDialog;

struct Dialog {
  int id = 0;
  QJsonObject desc;
  QPointer<QWidget> widget;  // the dialog itself, or the page's widget
  int ownerId = 0;           // a page: the dialog that holds it
  int tabControl = 0;        // a page: the tab control that holds it
  std::map<int, Control> controls;
  std::vector<int> order;  // control ids in resource order
  double unitX = 1.5;      // pixels per horizontal dialog unit
  double unitY = 1.625;    // pixels per vertical dialog unit
  int showMode = 0;        // last show mode, 0 never shown
  int showing = 0;         // number of its present showing (see KitDialogInfo 10)
  int pane = 0;            // >0: held by that pane of the main window
  std::map<int, QButtonGroup*> radioGroups;
  // Once the dialog outgrew a screen: the scroll area that holds its
  // controls, and the bands along its bottom and right edges that keep the
  // push buttons in view.
  QPointer<QWidget> scroller;
  // The width in pixels the program last gave the dialog (WDialogSize; 0:
  // its resource's): what lies beyond it stays hidden, also where the
  // dialog scrolls. And the size of all its controls together, once they
  // scroll, of which the part within that width scrolls.
  int setWidth = 0;
  QSize controlsExtent;
  // The width its narrowing controls gave up for a narrow screen, each.
  int narrowedBy = 0;
  int bottomBand = 0;
  int rightBand = 0;
  // While a pane holds the dialog: the row that keeps its bottom push
  // buttons below the part that scrolls, and where that row began.
  QPointer<QWidget> buttonRow;
  int buttonRowTop = 0;
};

// The dialog window: its close box and Escape become button 2.
class KitDialog : public QDialog {
 public:
  KitDialog(int id, QWidget* parent);
  void reject() override;
  int dialogId() const { return id_; }

 protected:
  // Controls that cover the whole dialog follow its size (a dialog held by
  // a pane grows with the pane).
  void resizeEvent(QResizeEvent* e) override;

 private:
  int id_;
};

// Loaded dialog or page by id (nullptr when not loaded).
Dialog* Find(int id);
// The top-level dialog of a dialog or page (itself for a dialog).
Dialog* Top(Dialog* d);
// Every loaded dialog and page.
const std::map<int, std::unique_ptr<Dialog>>& All();
// Hands a loaded dialog to a pane (filling it, no frame) or back (pane 0:
// a hidden top-level dialog again, contents kept).
void PlaceInPane(int dialogId, QWidget* pane, int paneNumber);
// The push buttons of a pane-held dialog's bottom row (below every other
// control), moved into a row of their own under `parent`, so that the pane
// can keep them in view while the rest scrolls; nullptr when the dialog has
// no such row. They go back into the dialog when the pane lets it go.
QWidget* TakeButtonRow(int dialogId, QWidget* parent);
// A new number for a dialog's showing (Dialog::showing).
int NextShowing();

// --- shared by the dialog operations (dialog_*.cpp) ------------------------
// The loaded dialogs and pages, the current one, and the values empty
// numeric fields read as.
struct Registry {
  std::map<int, std::unique_ptr<Dialog>> dialogs;
  int current = 0;
  int emptyInteger = -999;
  float emptyReal = -999.0F;
  double emptyDouble = -999.0;
  bool refusalMessages = true;
  // Whether an untouched number outside its field's range is refused when
  // read (KitRefuseShownValues).
  bool refuseShown = true;
  // The first value refused since KitTakeRefusal last asked (0: none).
  int refusedDialog = 0;
  int refusedField = 0;
};
Registry& Reg();

using detail::texts::Q;
using detail::texts::ToLines;
using detail::texts::TrimRight;
// Dialog units to pixels.
int Px(double units, double perUnit);
// A control's place and size, and a dialog's size, in pixels by the
// dialog's units (dialog_build.cpp).
QRect RectOf(const Dialog& d, const QJsonObject& c);
QSize SizeOf(const Dialog& d, const QJsonObject& desc);
// Notes the text an edit field shows now as the one it holds, with the
// number that text stands for (dialog_fields.cpp).
void HoldShownText(Control& c);
// Builds dialog or page `id` from its resource (dialog_build.cpp); false
// when it has none. A page is built on `pageWidget`.
bool LoadInto(int id, int ownerId, int tabControl, QWidget* pageWidget);
// The current dialog; nullptr (error recorded for operation `op`) when
// there is none.
Dialog* Current(const char* op);
// Control `field` of the current dialog; nullptr (error recorded) when
// there is none.
Control* Field(int field, const char* op);
// Records that operation `op` does not apply to control `c`'s kind.
void WrongKind(const Control& c, const char* op);
// Shows the control's text and background colours.
void ApplyColours(Control& c);
// A one-line field shown read-only (or back to taking input) looks it
// (dialog_field_state.cpp).
void LookReadOnly(QWidget* w, bool readOnly);

}  // namespace kit::dlg
