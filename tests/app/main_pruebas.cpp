#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

// One QApplication for every test; screens render on the offscreen
// platform, so no display is needed.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("KOLMATRA_DIALOGOS_NO_NATIVOS", "1");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
