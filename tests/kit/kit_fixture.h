#pragma once
// Every toolkit test starts from a toolkit with nothing open, no events
// queued and the test dialogs of tests/kit/data reachable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/events.h"
#include "kit/kit.h"
#include "kit/test_seam.h"

class KitTest : public testing::Test {
 protected:
  void SetUp() override {
    kit::test::ResetToolkit();
    kit::test::AddDialogResourceDirectory(DataDir());
  }
  void TearDown() override { kit::test::ResetToolkit(); }

  // The test dialogs beside this file.
  static std::string DataDir() {
    return ((std::filesystem::path(MORVANE_TESTS_DIR) / "kit") / "data").string();
  }

  // Every event queued now, oldest first, but the drawing surfaces' own
  // redraw and resize requests.
  static std::vector<kit::Event> DrainEvents() {
    std::vector<kit::Event> out;
    kit::Event e;
    while (kit::test::TakeEvent(e)) {
      if (e.type != kit::RedrawControlEvent && e.type != kit::ControlResizedEvent) out.push_back(e);
    }
    return out;
  }
};
