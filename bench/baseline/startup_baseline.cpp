// The baseline of the start-up benchmark: the smallest Qt program that opens one empty window of
// the score keeper's main window size (630 x 470) and waits to be ended.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Baseline");
  window.resize(630, 470);
  window.show();
  return app.exec();
}
