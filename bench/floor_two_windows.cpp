// The floor for start-up: the least a Qt program can do to show the same two windows, a white
// 500 x 500 one and a small grey one with two buttons and a label, at the same places.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget panel;
  panel.setWindowTitle("Control Panel");
  panel.move(178, 35);
  panel.resize(211, 85);
  QPushButton draw("Draw", &panel), exit("Exit", &panel);
  draw.setGeometry(7, 7, 72, 33);
  exit.setGeometry(91, 7, 59, 33);
  QLabel credit("Quavenor 2026", &panel);
  credit.setGeometry(20, 51, 74, 15);
  QWidget plot;
  plot.setWindowTitle("Quavenor");
  plot.move(60, 150);
  plot.resize(500, 500);
  QPalette white = plot.palette();
  white.setColor(QPalette::Window, Qt::white);
  plot.setPalette(white);
  plot.setAutoFillBackground(true);
  plot.show();
  panel.show();
  return app.exec();
}
