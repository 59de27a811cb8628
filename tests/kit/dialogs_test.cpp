#include "kit/dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/grids.h"
#include "kit_fixture.h"

using namespace kit;

namespace {
constexpr int kDialog = 9001;
constexpr int kLabel = 101, kReal = 102, kInteger = 103, kText = 104, kCombo = 105, kList = 106,
              kCheck = 107, kRadio1 = 108, kRadio2 = 109, kRadio3 = 110, kOk = 111, kProgress = 112,
              kPicture = 113, kNotes = 115;
constexpr int kTabbed = 9002, kTab = 201, kPageGeneral = 9003, kPageMethod = 9004;

class DialogTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    KitEnableEvent(FieldChangedEvent, 1);
    KitEnableEvent(TabChangedEvent, 1);
    WDialogLoad(kDialog);
    ASSERT_EQ(WDialogCurrent(), kDialog);
  }
};

TEST_F(DialogTest, ControlsSitWhereTheirDialogUnitsSayBeforeTheFirstShow) {
  // Fails when controls are placed or sized by anything but the dialog-unit
  // conversion, or only once shown (bitmaps are made to KitFieldInfo sizes before).
  const int labelW = KitFieldInfo(kLabel, 3), labelH = KitFieldInfo(kLabel, 4);
  const int realX = KitFieldInfo(kReal, 1), realY = KitFieldInfo(kReal, 2);
  ASSERT_GT(labelW, 0);
  ASSERT_GT(labelH, 0);
  // 100 x 10 units against 60 x 12 units at x 120, y 8: one unit scale per axis.
  EXPECT_NEAR(KitFieldInfo(kReal, 3), labelW * 0.6, 2);
  EXPECT_NEAR(KitFieldInfo(kReal, 4), labelH * 1.2, 2);
  EXPECT_NEAR(realX, labelW * 1.2, 2);
  EXPECT_NEAR(realY, labelH * 0.8, 2);
  // The graphics control exists with its size (the drawing layer makes it).
  EXPECT_NEAR(KitFieldInfo(kPicture, 3), labelW * 0.5, 2);
  EXPECT_FALSE(test::DialogVisible(kDialog));
}

TEST_F(DialogTest, BadResourcesAndIdsAreTracedNeverFatal) {
  // Fails when an unknown kind, an unknown control, a missing or malformed
  // dialog crashes or goes unreported.
  EXPECT_EQ(test::FieldState(kDialog, 114), -1);  // unknown kind left out
  // ...and is the last complaint: the unnamed frame and label after it load.
  EXPECT_NE(KitErrorText(1).find("sparkle"), std::string::npos);
  KitErrorInfo(1);
  WDialogPutString(999, "nowhere");
  EXPECT_EQ(KitErrorInfo(1), kErrNoControl);
  WDialogLoad(12345);
  EXPECT_EQ(WDialogCurrent(), 0);
  EXPECT_EQ(KitErrorInfo(1), kErrNoDialog);
  WDialogPutDouble(kReal, 1.0);  // no current dialog: nothing happens
  EXPECT_EQ(KitErrorInfo(1), kErrNoDialog);
  WDialogLoad(9005);  // malformed JSON
  EXPECT_EQ(WDialogCurrent(), 0);
  EXPECT_NE(KitErrorInfo(1), kErrNone);
  // A tab listing its own dialog, a page twice and a missing page: the
  // rest of the dialog still loads.
  WDialogLoad(9007);
  EXPECT_EQ(WDialogCurrent(), 9007);
  EXPECT_NE(KitErrorInfo(1), kErrNone);
  WDialogPutDouble(702, 1.0, "(F3.1)");
  EXPECT_EQ(test::FieldText(9007, 702), "1.0");
  WDialogSelect(kDialog);
  int entry = -1;
  WDialogGetMenu(kCheck, entry);  // wrong kind
  EXPECT_EQ(KitErrorInfo(1), kErrWrongKind);
  EXPECT_EQ(entry, 0);
}

TEST_F(DialogTest, EveryFieldKindGivesBackWhatWasPut) {
  // Fails when a put/get pair of some kind loses or changes the value.
  WDialogPutDouble(kReal, 12.345);  // field format (F10.2)
  EXPECT_EQ(test::FieldText(kDialog, kReal), "12.35");
  double d = 0;
  EXPECT_TRUE(WDialogGetDouble(kReal, d));
  EXPECT_EQ(d, 12.345);  // the number put, not the digits shown
  WDialogPutDouble(kReal, 7.0, "(F8.3)");
  EXPECT_EQ(test::FieldText(kDialog, kReal), "7.000");
  float r = 0;
  WDialogPutReal(kReal, 2.5F, "(F5.1)");
  EXPECT_TRUE(WDialogGetReal(kReal, r));
  EXPECT_FLOAT_EQ(r, 2.5F);
  int i = 0;
  WDialogPutInteger(kInteger, -42);
  EXPECT_TRUE(WDialogGetInteger(kInteger, i));
  EXPECT_EQ(i, -42);
  WDialogPutInteger(kInteger, 7, "(I5)");
  EXPECT_EQ(test::FieldText(kDialog, kInteger), "7");
  std::string s;
  WDialogPutString(kText, "Clay, soft");
  WDialogGetString(kText, s);
  EXPECT_EQ(s, "Clay, soft");
  WDialogPutString(kNotes, "line one\r\nline two");
  WDialogGetString(kNotes, s);
  EXPECT_EQ(s, "line one\r\nline two");
  int on = -1;
  WDialogPutCheckBox(kCheck, 1);
  WDialogGetCheckBox(kCheck, on);
  EXPECT_EQ(on, 1);
  int pos = -1;
  WDialogGetRadioButton(kRadio1, pos);
  EXPECT_EQ(pos, 1);  // checked in the resource
  WDialogPutRadioButton(kRadio3);
  WDialogGetRadioButton(kRadio1, pos);
  EXPECT_EQ(pos, 3);
  WDialogPutRadioButton(kRadio1, 2);
  WDialogGetRadioButton(kRadio3, pos);
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(test::FieldValue(kDialog, kRadio2), 1);
  int entry = 0;
  WDialogGetMenu(kCombo, entry);
  EXPECT_EQ(entry, 0);  // resource entries, none chosen
  WDialogPutMenu(kCombo, {"Circular                 ", "Rectangular              ", "Octagonal"}, 2,
                 2);
  WDialogGetMenu(kCombo, entry, s);
  EXPECT_EQ(entry, 2);
  EXPECT_EQ(s, "Rectangular");
  EXPECT_EQ(test::FieldEntries(kDialog, kCombo),
            (std::vector<std::string>{"Circular", "Rectangular"}));
  WDialogPutMenu(kList, {"1 Clay", "2 Sand", "3 Rock"}, 3, 3);
  WDialogPutOption(kList, 1);
  WDialogGetMenu(kList, entry);
  EXPECT_EQ(entry, 1);
  WDialogPutOption(kList, 0);
  WDialogGetMenu(kList, entry);
  EXPECT_EQ(entry, 0);
  WDialogPutProgressBar(kProgress, 40);
  WDialogPutProgressBar(kProgress, 70, 1);
  EXPECT_EQ(test::FieldValue(kDialog, kProgress), 100);  // held within its range
}

TEST_F(DialogTest, EmptyOrBadNumbersAreReportedAndNeverReadAsNumbers) {
  // Fails when an empty or non-numeric field reads as a number, so a caller
  // would overwrite the value it keeps.
  struct Case {
    const char* text;
    int field;
    int error;
  } cases[] = {{"", kReal, kErrEmptyField},       {"   ", kReal, kErrEmptyField},
               {"abc", kReal, kErrNotANumber},    {"", kInteger, kErrEmptyField},
               {"2.5", kInteger, kErrNotANumber}, {"1e12", kInteger, kErrNotANumber}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WDialogPutString(c.field, c.text);
    KitErrorInfo(1);
    double d = 5;
    int i = 5;
    const bool read =
        c.field == kReal ? WDialogGetDouble(c.field, d) : WDialogGetInteger(c.field, i);
    EXPECT_FALSE(read);
    EXPECT_EQ(KitErrorInfo(1), c.error);
    EXPECT_EQ(c.field == kReal ? d : i, -999);  // the preset empty value
  }
  KitEmptyFieldValues(0, 0.0F, 0.0);
  WDialogPutString(kReal, "");
  double d = 5;
  float r = 5;
  EXPECT_FALSE(WDialogGetDouble(kReal, d));
  EXPECT_FALSE(WDialogGetReal(kReal, r));
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(r, 0.0F);
  WDialogPutString(kReal, " 1.5D1 ");  // exponents written with D are numbers
  KitErrorInfo(1);
  EXPECT_TRUE(WDialogGetDouble(kReal, d));
  EXPECT_DOUBLE_EQ(d, 15.0);
  EXPECT_EQ(KitErrorInfo(1), 0);
}

TEST_F(DialogTest, ARefusedNumberLeavesTheValueTheFieldHeld) {
  // Fails when a value typed outside the range puts anything but the value
  // the field held back into it, or the read gives another: the range's
  // bound, or an older number of the program's than the one last taken.
  struct Case {
    const char* how;
    void (*hold)();
    const char* heldText;
    double held;
  } cases[] = {
      {"put as a number", [] { WDialogPutDouble(kReal, 42.4); }, "42.40", 42.4},
      {"put as text", [] { WDialogPutString(kReal, "42.40"); }, "42.40", 42.4},
      {"put as text with a D exponent", [] { WDialogPutString(kReal, "4.25D1"); }, "4.25D1", 42.5},
      {"typed and taken",
       [] {
         WDialogPutDouble(kReal, 10.0);
         test::TypeField(kDialog, kReal, "42.456");
         double taken = 0;
         WDialogGetDouble(kReal, taken);
       },
       "42.456", 42.456},
      {"typed, taken, then put as text",
       [] {
         test::TypeField(kDialog, kReal, "7");
         double taken = 0;
         WDialogGetDouble(kReal, taken);
         WDialogPutString(kReal, "42.00");
       },
       "42.00", 42.0},
  };
  for (const Case& c : cases) {
    for (const char* typed : {"150", "-0.01", "100.001"}) {
      SCOPED_TRACE(testing::Message() << c.how << ", typed " << typed);
      c.hold();
      test::TypeField(kDialog, kReal, typed);
      const std::size_t shown = test::MessageBoxes().size();
      KitErrorInfo(1);
      double d = 0;
      EXPECT_TRUE(WDialogGetDouble(kReal, d));
      EXPECT_EQ(d, c.held);
      EXPECT_EQ(KitErrorInfo(1), kErrRefused);
      EXPECT_EQ(test::FieldText(kDialog, kReal), c.heldText);
      ASSERT_EQ(test::MessageBoxes().size(), shown + 1);
      EXPECT_EQ(test::MessageBoxes().back().text,
                std::string("Depth (m) must be from 0 to 100.\r\nThe value entered, ") + typed +
                    ", was not taken; the previous value is kept.");
      int dialog = 0, field = 0;
      EXPECT_TRUE(KitTakeRefusal(dialog, field));
      // Read again unchanged: the same value, no second message.
      EXPECT_TRUE(WDialogGetDouble(kReal, d));
      EXPECT_EQ(d, c.held);
      EXPECT_EQ(test::MessageBoxes().size(), shown + 1);
    }
  }
}

TEST_F(DialogTest, ARefusedNumberLeavesTheValueTheResourceGave) {
  // Fails when a field that holds its resource's number (never put by the
  // program) takes a value typed outside its range at the nearer bound.
  constexpr int kHeld = 9009, kLoad = 902, kCount = 904;
  WDialogLoad(kHeld);
  test::TypeField(kHeld, kLoad, "-5");
  double d = 0;
  EXPECT_TRUE(WDialogGetDouble(kLoad, d));
  EXPECT_EQ(d, 12.5);
  EXPECT_EQ(KitErrorInfo(1), kErrRefused);
  EXPECT_EQ(test::FieldText(kHeld, kLoad), "12.50");
  ASSERT_EQ(test::MessageBoxes().size(), 1u);
  EXPECT_EQ(test::MessageBoxes()[0].text,
            "Load (kN) must be from 0 to 100.\r\nThe value entered, -5, was not taken; the "
            "previous value is kept.");
  test::TypeField(kHeld, kCount, "11");
  int i = 0;
  EXPECT_TRUE(WDialogGetInteger(kCount, i));
  EXPECT_EQ(i, 3);
  EXPECT_EQ(KitErrorInfo(1), kErrRefused);
  EXPECT_EQ(test::FieldText(kHeld, kCount), "3");
}

TEST_F(DialogTest, ANumberRefusedWhereNoNumberStoodGivesNone) {
  // Fails when a value typed outside the range into a field that held no
  // number is taken at a bound (a number the user did not give), or the
  // field keeps showing it.
  for (const char* held : {"", "abc"}) {
    SCOPED_TRACE(held);
    WDialogPutString(kReal, held);
    test::TypeField(kDialog, kReal, "150");
    const std::size_t shown = test::MessageBoxes().size();
    KitErrorInfo(1);
    double d = 5;
    EXPECT_FALSE(WDialogGetDouble(kReal, d));
    EXPECT_EQ(d, -999);  // the preset empty value
    EXPECT_EQ(KitErrorInfo(1), kErrRefused);
    EXPECT_EQ(test::FieldText(kDialog, kReal), held);
    ASSERT_EQ(test::MessageBoxes().size(), shown + 1);
    EXPECT_EQ(test::MessageBoxes().back().text,
              "Depth (m) must be from 0 to 100.\r\nThe value entered, 150, was not taken; enter "
              "a value within that range.");
    int dialog = 0, field = 0;
    KitTakeRefusal(dialog, field);
  }
}

TEST_F(DialogTest, ANumberPutAsTextReadsBackAsPut) {
  // Fails when a number the program wrote into a field as text reads back
  // as anything but that number, or is brought to a bound of the range.
  WDialogRangeInteger(kInteger, 1, 300);
  int i = 0;
  for (auto put :
       {+[] { WDialogPutInteger(kInteger, 0); }, +[] { WDialogPutString(kInteger, "0"); }}) {
    put();
    EXPECT_TRUE(WDialogGetInteger(kInteger, i));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(test::FieldText(kDialog, kInteger), "0");
  }
  WDialogPutString(kReal, "62.125");
  double d = 0;
  EXPECT_TRUE(WDialogGetDouble(kReal, d));
  EXPECT_EQ(d, 62.125);
}

TEST_F(DialogTest, NumberTypedOutsideTheRangeIsRefusedAndTheNumberPutKept) {
  // Fails when a typed value outside the range replaces the stored one (at
  // a bound or otherwise) without a word, or the message does not say which
  // field and what range.
  WDialogPutDouble(kReal, 42.4);
  test::TypeField(kDialog, kReal, "150");
  double d = 0;
  EXPECT_TRUE(WDialogGetDouble(kReal, d));
  EXPECT_EQ(d, 42.4);
  EXPECT_EQ(KitErrorInfo(1), kErrRefused);
  EXPECT_EQ(test::FieldText(kDialog, kReal), "42.40");
  ASSERT_EQ(test::MessageBoxes().size(), 1u);
  EXPECT_EQ(test::MessageBoxes()[0].text,
            "Depth (m) must be from 0 to 100.\r\nThe value entered, 150, was not taken; the "
            "previous value is kept.");
  // Read again unchanged: the same number, no second message.
  EXPECT_TRUE(WDialogGetDouble(kReal, d));
  EXPECT_EQ(d, 42.4);
  EXPECT_EQ(test::MessageBoxes().size(), 1u);
}

TEST_F(DialogTest, LettersOrAnEmptyFieldWhereANumberStoodAreRefused) {
  // Fails when letters typed over a number, or the number deleted, are put
  // back without a word, or the refusal is not kept for the caller to
  // select the field.
  struct Case {
    const char* typed;
    const char* entered;
  } cases[] = {{"abc", "The value entered, abc, was not taken; the previous value is kept."},
               {"", "The field was left empty; the previous value is kept."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    WDialogPutDouble(kReal, 42.4);
    test::TypeField(kDialog, kReal, c.typed);
    const std::size_t shown = test::MessageBoxes().size();
    double d = 0;
    EXPECT_TRUE(WDialogGetDouble(kReal, d));
    EXPECT_EQ(d, 42.4);
    EXPECT_EQ(KitErrorInfo(1), kErrRefused);
    EXPECT_EQ(test::FieldText(kDialog, kReal), "42.40");
    ASSERT_EQ(test::MessageBoxes().size(), shown + 1);
    EXPECT_EQ(test::MessageBoxes().back().text,
              std::string("Depth (m) must be from 0 to 100.\r\n") + c.entered);
    int dialog = 0;
    int field = 0;
    EXPECT_TRUE(KitTakeRefusal(dialog, field));
    EXPECT_EQ(dialog, kDialog);
    EXPECT_EQ(field, kReal);
    EXPECT_FALSE(KitTakeRefusal(dialog, field));  // taken once
  }
}

TEST_F(DialogTest, NumberPutAndNotEditedReadsBackExactly) {
  // Fails when opening a dialog and accepting it unchanged rounds a stored
  // value to the digits its field shows.
  const double stored = 62656.30263269123;
  WDialogPutDouble(kReal, stored, "(F13.1)");
  double d = 0;
  WDialogRangeDouble(kReal, 0, 1e9);
  EXPECT_TRUE(WDialogGetDouble(kReal, d));
  EXPECT_EQ(d, stored);
  // What the user types is what is read, even where it looks the same.
  test::TypeField(kDialog, kReal, "62656.4");
  EXPECT_TRUE(WDialogGetDouble(kReal, d));
  EXPECT_EQ(d, 62656.4);
}

TEST_F(DialogTest, ANumberTooWideForItsFormatIsShownWholeAndReadsBack) {
  // Fails when a number too wide for a field's descriptor shows as
  // asterisks or in too few digits, or the text shown, typed back, is not
  // read as that number (to the descriptor's precision) or is refused.
  struct Case {
    double value;
    const char* format;
    const char* shown;
    double read;
  } cases[] = {
      {1000000.0, "(F9.2)", "1000000.00", 1000000.0},
      {1234567.891, "(F9.2)", "1234567.89", 1234567.89},
      {-1234567.891, "(F10.2)", "-1234567.89", -1234567.89},
      {4999.996, "(F5.2)", "5000.00", 5000.0},
      {1.45037737730209e8, "(F10.2)", "145037737.73", 145037737.73},
      {1.0e15, "(F12.2)", "1E+15", 1.0e15},
      {1.0e300, "(F9.2)", "1E+300", 1.0e300},
      {-0.6, "(F4.3)", "-0.600", -0.6},
      {0.6, "(F4.3)", ".600", 0.6},
      {1.0e100, "(ES11.3)", "1.000E+100", 1.0e100},
  };
  WDialogRangeDouble(kReal, kNoLowerLimit, kNoUpperLimit);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    WDialogPutDouble(kReal, c.value, c.format);
    EXPECT_EQ(test::FieldText(kDialog, kReal), c.shown);
    double d = 0;
    EXPECT_TRUE(WDialogGetDouble(kReal, d));
    EXPECT_EQ(d, c.value);  // untouched: the number put
    WDialogPutString(kReal, "");
    test::TypeField(kDialog, kReal, c.shown);
    KitErrorInfo(1);  // forget what came before
    EXPECT_TRUE(WDialogGetDouble(kReal, d));
    EXPECT_EQ(KitErrorInfo(1), kErrNone);
    EXPECT_EQ(d, c.read);
  }
  EXPECT_TRUE(test::MessageBoxes().empty());
  // A label is no field to type into: it shows the value in its width.
  WDialogPutDouble(kLabel, 1234567.891, "(F9.2)");
  EXPECT_EQ(test::FieldText(kDialog, kLabel), "1.235E+06");
  WDialogPutInteger(kInteger, 1234567, "(I3)");
  EXPECT_EQ(test::FieldText(kDialog, kInteger), "1234567");
}

TEST_F(DialogTest, AGridCellTheUserEditsShowsANumberTooWideForItsFormatWhole) {
  // Fails when a cell the user can type into shows a number too wide for
  // its column's descriptor in fewer digits than the descriptor asks for,
  // or its text, typed back, reads as another number.
  constexpr int kGridDialog = 9010, kGrid = 301, kEdited = 1, kShownOnly = 2;
  WDialogLoad(kGridDialog);
  WGridRows(kGrid, 2);
  WGridPutCellDouble(kGrid, kEdited, 1, 1234567.891);
  EXPECT_EQ(test::GridCellText(kGridDialog, kGrid, kEdited, 1), "1234567.89");
  double d = 0;
  EXPECT_TRUE(WGridGetCellDouble(kGrid, kEdited, 1, d));
  EXPECT_EQ(d, 1234567.891);
  test::UserTypeGridCell(kGridDialog, kGrid, kEdited, 1, "0");
  test::UserTypeGridCell(kGridDialog, kGrid, kEdited, 1, "1234567.89");
  EXPECT_TRUE(WGridGetCellDouble(kGrid, kEdited, 1, d));
  EXPECT_EQ(d, 1234567.89);
  WGridPutCellDouble(kGrid, kEdited, 2, 1.0e300);
  EXPECT_EQ(test::GridCellText(kGridDialog, kGrid, kEdited, 2), "1E+300");
  // A column only shown keeps to its width, as a results table does.
  WGridPutCellDouble(kGrid, kShownOnly, 1, 1234567.891);
  EXPECT_EQ(test::GridCellText(kGridDialog, kGrid, kShownOnly, 1), "1.23E+06");
}

TEST_F(DialogTest, AnIntegerFieldLeftAsFilledGivesBackExactlyWhatItWasFilledWith) {
  // Fails when an integer field accepted untouched gives back another value
  // than it was filled with (a count held as a real, 15.7, cut to 15), or
  // shows another value than it gives back.
  struct Case {
    double put;
    const char* shown;
  } cases[] = {{15.0, "15"},
               {15.7, "15.7"},
               {-3.0, "-3"},
               {0.1 + 0.2, "0.3"},
               {2147483647.0, "2147483647"},
               {1e10, "10000000000"},
               {-2147483648.0, "-2147483648"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    WDialogPutInteger(kInteger, c.put);
    EXPECT_EQ(test::FieldText(kDialog, kInteger), c.shown);
    double d = -1;
    EXPECT_TRUE(WDialogGetInteger(kInteger, d));
    EXPECT_EQ(d, c.put);
    // An int holds only a whole number of its range: any other reads as
    // unreadable, so that the caller keeps what it has.
    int i = -1;
    KitErrorInfo(1);
    const bool whole = c.put == static_cast<double>(static_cast<long long>(c.put)) &&
                       c.put >= -2147483648.0 && c.put <= 2147483647.0;
    EXPECT_EQ(WDialogGetInteger(kInteger, i), whole);
    if (whole) {
      EXPECT_EQ(i, static_cast<int>(c.put));
    }
    EXPECT_EQ(KitErrorInfo(1), whole ? 0 : kErrNotANumber);
    EXPECT_TRUE(test::MessageBoxes().empty());
  }
  // What the user types must be whole; the refusal says so, and the value
  // the field was filled with is kept.
  WDialogRangeInteger(kInteger, 0, 100);
  WDialogPutInteger(kInteger, 15.7);
  test::TypeField(kDialog, kInteger, "15.5");
  double d = 0;
  EXPECT_TRUE(WDialogGetInteger(kInteger, d));
  EXPECT_EQ(d, 15.7);
  EXPECT_EQ(KitErrorInfo(1), kErrRefused);
  EXPECT_EQ(test::FieldText(kDialog, kInteger), "15.7");
  ASSERT_EQ(test::MessageBoxes().size(), 1u);
  EXPECT_NE(test::MessageBoxes()[0].text.find(
                "must be a whole number from 0 to 100.\r\nThe value entered, 15.5, was not taken"),
            std::string::npos)
      << test::MessageBoxes()[0].text;
  test::TypeField(kDialog, kInteger, "16");
  EXPECT_TRUE(WDialogGetInteger(kInteger, d));
  EXPECT_EQ(d, 16.0);
  // A whole number typed outside the range is refused as before, by its
  // range alone.
  WDialogPutInteger(kInteger, 15.7);
  test::TypeField(kDialog, kInteger, "200");
  EXPECT_TRUE(WDialogGetInteger(kInteger, d));
  EXPECT_EQ(d, 15.7);
  ASSERT_EQ(test::MessageBoxes().size(), 2u);
  EXPECT_NE(test::MessageBoxes()[1].text.find("must be from 0 to 100.\r\n"), std::string::npos)
      << test::MessageBoxes()[1].text;
}

TEST_F(DialogTest, ACountLimitedOnlyByWhatAnIntHoldsStatesNoSuchBound) {
  // Wrong: a blow count's refusal read "must be from 0 to 2147483647", a
  // machine's limit no engineer would name; a count open on one side says
  // "0 or more", and a number that is not whole says so too.
  struct Case {
    int min, max;
    const char* typed;
    const char* takes;
  } const cases[] = {
      {0, 2147483647, "-3", "must be 0 or more.\r\n"},
      {0, 2147483647, "15.5", "must be a whole number, 0 or more.\r\n"},
      {2, 2147483647, "1", "must be 2 or more.\r\n"},
      {-2147483647 - 1, 5, "7", "must be 5 or less.\r\n"},
      {0, 100, "15.5", "must be a whole number from 0 to 100.\r\n"},
  };
  std::size_t shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    WDialogRangeInteger(kInteger, c.min, c.max);
    WDialogPutInteger(kInteger, 40);
    test::TypeField(kDialog, kInteger, c.typed);
    double kept = 0;
    EXPECT_TRUE(WDialogGetInteger(kInteger, kept));
    EXPECT_EQ(kept, 40.0);
    ASSERT_EQ(test::MessageBoxes().size(), ++shown);
    const std::string text = test::MessageBoxes().back().text;
    EXPECT_NE(text.find(c.takes), std::string::npos) << text;
    EXPECT_EQ(text.find("214748364"), std::string::npos) << text;
  }
}

TEST_F(DialogTest, ProgramFillsRaiseNoEventsUserChangesRaiseOne) {
  // Fails when filling a dialog looks to the program like the user changing
  // it (the field-change handler would then undo the fill), or a user's
  // change goes unreported.
  WDialogPutDouble(kReal, 3.0);
  WDialogPutMenu(kCombo, {"A", "B"}, 2, 1);
  WDialogPutMenu(kList, {"1", "2", "3"}, 3, 2);
  WDialogPutOption(kList, 3);
  WDialogPutCheckBox(kCheck, 1);
  WDialogPutRadioButton(kRadio2);
  WDialogPutString(kText, "x");
  EXPECT_TRUE(DrainEvents().empty());

  struct Case {
    const char* what;
    void (*act)();
    int field;
  } cases[] = {
      {"type", [] { test::TypeField(kDialog, kReal, "4.5"); }, kReal},
      {"combo", [] { test::ChooseEntry(kDialog, kCombo, 2); }, kCombo},
      {"list", [] { test::ChooseEntry(kDialog, kList, 1); }, kList},
      {"check", [] { test::ClickCheck(kDialog, kCheck); }, kCheck},
      {"radio", [] { test::ClickCheck(kDialog, kRadio3); }, kRadio3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    const auto events = DrainEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, FieldChangedEvent);
    EXPECT_EQ(events[0].win, kDialog);
    EXPECT_EQ(events[0].value2, c.field);
  }
  // The user's value is there when the event arrives.
  double d = 0;
  EXPECT_TRUE(WDialogGetDouble(kReal, d));
  EXPECT_DOUBLE_EQ(d, 4.5);
  int on = 1;
  WDialogGetCheckBox(kCheck, on);
  EXPECT_EQ(on, 0);
  // Without asking, field changes are not reported.
  KitEnableEvent(FieldChangedEvent, 0);
  test::ClickCheck(kDialog, kCheck);
  EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(DialogTest, LoadingAgainAndHidingKeepContentsUnloadingLosesThem) {
  // Fails when reloading or hiding a dialog resets its fields, which the
  // close chain and the option dialogs rely on.
  WDialogPutDouble(kReal, 42.0, "(F6.1)");
  WDialogShow(kDefaultPosition, kDefaultPosition, 0, kSemiModeless);
  EXPECT_TRUE(test::DialogVisible(kDialog));
  EXPECT_EQ(test::DialogShowModeOf(kDialog), kSemiModeless);
  WDialogHide();
  EXPECT_FALSE(test::DialogVisible(kDialog));
  WDialogLoad(kTabbed);
  WDialogLoad(kDialog);
  EXPECT_EQ(test::FieldText(kDialog, kReal), "42.0");
  WDialogShow();
  EXPECT_EQ(test::FieldText(kDialog, kReal), "42.0");
  WDialogUnload();
  EXPECT_FALSE(test::DialogLoaded(kDialog));
  EXPECT_EQ(WDialogCurrent(), 0);
  WDialogLoad(kDialog);
  EXPECT_EQ(test::FieldText(kDialog, kReal), "");
}

TEST_F(DialogTest, CloseBoxEscapeAndButtonsArriveAsPushButtons) {
  // Fails when the close box closes the dialog by itself or reports
  // anything but button 2, or a button press goes unreported.
  WDialogShow();
  test::CloseWindow(-1);  // no such window: nothing
  test::PressButton(kDialog, 2);
  test::PressButton(kDialog, kOk);
  const auto events = DrainEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, PushButtonEvent);
  EXPECT_EQ(events[0].win, kDialog);
  EXPECT_EQ(events[0].value1, 2);
  EXPECT_EQ(events[1].value1, kOk);
  EXPECT_TRUE(test::DialogVisible(kDialog));  // the program decides
  // A disabled or hidden button cannot be pressed.
  WDialogFieldState(kOk, kReadOnly);
  test::PressButton(kDialog, kOk);
  WDialogFieldState(kOk, kHidden);
  test::PressButton(kDialog, kOk);
  EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(DialogTest, ModalShowReturnsOnAButtonAndLeavesItQueued) {
  // Fails when a modal dialog returns before it was answered, stays on the
  // screen after, or swallows the button the program must read.
  test::PressButton(kDialog, kOk);
  WDialogShow(kDefaultPosition, kDefaultPosition, kReal, kModal);
  EXPECT_FALSE(test::DialogVisible(kDialog));
  const auto events = DrainEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, PushButtonEvent);
  EXPECT_EQ(events[0].value1, kOk);
}

TEST_F(DialogTest, FieldStatesAndLooksAreKept) {
  // Fails when a field state code maps to the wrong behaviour.
  for (int state : {kDisabled, kEnabled, kReadOnly, kHidden}) {
    WDialogFieldState(kReal, state);
    EXPECT_EQ(test::FieldState(kDialog, kReal), state);
  }
  WDialogFieldState(kReal, kReadOnly);
  test::TypeField(kDialog, kReal, "9");  // read-only: the user cannot type
  EXPECT_TRUE(DrainEvents().empty());
  WDialogFieldState(kReal, 7);
  EXPECT_EQ(KitErrorInfo(1), kErrBadArgument);
  EXPECT_EQ(test::FieldState(kDialog, kReal), kReadOnly);
  WDialogTooltip(kOk, "Apply the changes");
  EXPECT_EQ(test::FieldTooltip(kDialog, kOk), "Apply the changes");
  WDialogTitle("Soil Layer", 0);
  EXPECT_EQ(test::DialogTitle(kDialog), "Soil Layer");
  const int wide = test::DialogWidth(kDialog);
  WDialogSize(120);
  EXPECT_NEAR(test::DialogWidth(kDialog), wide / 2, 2);
}

TEST_F(DialogTest, TabPagesAreDialogsAndOnlyUserChangesReport) {
  // Fails when pages are not addressable as dialogs of their own, or the
  // program's own tab changes raise TabChangedEvent.
  WDialogLoad(kTabbed);
  WDialogSelect(kPageGeneral);
  EXPECT_EQ(WDialogCurrent(), kPageGeneral);
  WDialogPutDouble(301, 2.0, "(F4.1)");
  WDialogSelect(kTabbed);
  WDialogSetTab(kTab, kPageMethod);
  EXPECT_EQ(WDialogGetTab(kTab), kPageMethod);
  EXPECT_TRUE(DrainEvents().empty());
  test::SelectTab(kTabbed, kTab, kPageGeneral);
  const auto events = DrainEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, TabChangedEvent);
  EXPECT_EQ(events[0].win, kTabbed);
  EXPECT_EQ(events[0].value1, kTab);
  EXPECT_EQ(events[0].value2, kPageGeneral);
  EXPECT_EQ(test::FieldText(kPageGeneral, 301), "2.0");
  // A disabled page cannot be chosen by the user.
  WDialogTabState(kTab, kPageMethod, kDisabled);
  test::SelectTab(kTabbed, kTab, kPageMethod);
  EXPECT_EQ(WDialogGetTab(kTab), kPageGeneral);
  // Showing a page shows its dialog at that page.
  WDialogSelect(kPageMethod);
  WDialogTabState(kTab, kPageMethod, kEnabled);  // not on this page's dialog
  EXPECT_EQ(KitErrorInfo(1), kErrNoControl);
  WDialogShow();
  EXPECT_TRUE(test::DialogVisible(kTabbed));
  WDialogSelect(kTabbed);
  EXPECT_EQ(WDialogGetTab(kTab), kPageMethod);
  EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(DialogTest, TreeFromAMenuCarriesTheCommandNumbers) {
  // Fails when the navigation tree loses its items' numbers, its first
  // selection, or a user's choice does not reach the program.
  WDialogLoad(9008);
  int item = 0;
  WDialogGetTreeView(1033, item);
  EXPECT_EQ(item, 40022);
  test::ChooseTreeItem(9008, 1033, 40034);
  WDialogGetTreeView(1033, item);
  EXPECT_EQ(item, 40034);
  const auto events = DrainEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, PushButtonEvent);
  EXPECT_EQ(events[0].win, 9008);
  WDialogSetTreeViewString(1033, 40019, "Soil Layers (3)");
  WDialogSetTreeViewString(1033, 99, "none");
  EXPECT_EQ(KitErrorInfo(1), kErrBadArgument);
}

}  // namespace
