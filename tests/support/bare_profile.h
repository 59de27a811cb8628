#pragma once
// The program's own tests of long walks through the dialogs: the profile
// is redrawn after every press, and with every text and scale it shows
// those redraws take most of a walk's time. Where the picture is not what
// a test checks, the user turns its texts off in the display settings.
#include <gtest/gtest.h>

#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "input/input_ids.h"
#include "kit/test_seam.h"
#include "support/program_fixture.h"

class BareProfileTest : public ProgramTest {
 protected:
  // Every text check of the display settings, ticked in a new project,
  // unticked; the frame and the layers are still drawn.
  static void TurnProfileTextsOff() {
    constexpr int kDisplayOk = kDisplayOptionsOkButton;
    constexpr int kTextChecks[] = {1399, 1393, 1400, 1394, 1391, 1395, 1392, 1401, 1405, 1406};
    Menu(cmd::DisplaySettingsButton);
    ASSERT_TRUE(kit::test::DialogVisible(kDisplayOptionsDialog));
    for (const int check : kTextChecks) {
      if (kit::test::FieldValue(kDisplayOptionsDialog, check) == 1)
        kit::test::ClickCheck(kDisplayOptionsDialog, check);
    }
    Press(kDisplayOptionsDialog, kDisplayOk);
    const DisplayOptionFlags& o = gView.DisplayOptions;
    ASSERT_EQ(o.SoilLayerInfo + o.WaterTableInfo + o.PileLengthInfo + o.LevelInfo +
                  o.PileSectionInfo + o.LayerThickInfo + o.LoadingInfo + o.PileToeInfo +
                  o.SoilStrengthInfo + o.MaterialModeInfo,
              0);
  }
};
