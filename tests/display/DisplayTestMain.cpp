// Test main of the tests that need real windows: a QApplication on the X
// display that the display_start fixture made (Xvfb with a window manager),
// whose number ZBB_DISPLAY_FILE names.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // no display needed to list them
  const char* file = std::getenv("ZBB_DISPLAY_FILE");
  std::string number;
  if (file) std::ifstream(file) >> number;
  if (number.empty()) {
    std::cerr << "no test display: run these tests through ctest, which starts one (display_start)\n";
    return 1;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
