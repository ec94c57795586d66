// The window tests talk to the X display themselves (windows, pixels, clicks, clipboard).
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // test discovery at build time
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "the window tests need a display (run them under xvfb-run)\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
