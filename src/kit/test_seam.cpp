#include "kit/test_seam.h"

#include <QApplication>

namespace kit::test {

void StartToolkitForTests(int& argc, char** argv) {
  static QApplication* app = nullptr;
  if (!app) app = new QApplication(argc, argv);
}

}  // namespace kit::test
