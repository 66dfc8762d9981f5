// The peers of TPanel (a plain coloured widget) and TImage (a widget painting the bitmap).
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <QAccessibleWidget>

#include "platform/qt/qt_peers.h"
#include "platform/vcl/extctrls.h"

namespace qtws {

namespace {

class PanelPeer : public WidgetPeer<QWidget> {
public:
  explicit PanelPeer(vcl::TPanel& panel) : WidgetPeer(panel, new QWidget(ParentWidget(panel))) {
    widget_->setAutoFillBackground(true);
  }
  void StyleChanged() override {
    WidgetPeer::StyleChanged();
    ApplyColors(*widget_, control_);
  }
};

// The part of a 24-bit bitmap in the format a window's backing store holds (32 bits, opaque),
// converted here, on the painting thread. Asked to draw the bitmap as it is, Qt converts large
// images on worker threads of its own, a pool of one per core that outlives the paint: in a
// construction's program, where Qt comes from a module loaded at run time, each of them then
// holds Qt's thread-local data in blocks that the sanitizers' leak check at exit cannot read.
QImage ScreenCopy(const vcl::TBitmap& bitmap, const QRect& part) {
  QImage copy(part.size(), QImage::Format_RGB32);
  for (int row = 0; row < part.height(); ++row) {
    const unsigned char* bgr = bitmap.ScanLine(part.top() + row) + 3 * part.left();
    auto* out = reinterpret_cast<QRgb*>(copy.scanLine(row));
    for (int column = 0; column < part.width(); ++column, bgr += 3)
      out[column] = qRgb(bgr[2], bgr[1], bgr[0]);
  }
  return copy;
}

// Paints the image's bitmap; only the part the window asks for is copied.
class ImageWidget : public QWidget {
public:
  ImageWidget(vcl::TImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

protected:
  void paintEvent(QPaintEvent* event) override {
    if (!image_.Picture()->HasBitmap()) return;
    vcl::TBitmap* bitmap = image_.Picture()->Bitmap();
    if (bitmap->Width() == 0 || bitmap->Height() == 0) return;
    const QRect part = event->rect() & QRect(0, 0, bitmap->Width(), bitmap->Height());
    if (part.isEmpty()) return;
    QPainter painter(this);
    painter.drawImage(part.topLeft(), ScreenCopy(*bitmap, part));
  }

private:
  vcl::TImage& image_;
};

class ImagePeer : public WidgetPeer<ImageWidget> {
public:
  explicit ImagePeer(vcl::TImage& image)
      : WidgetPeer(image, new ImageWidget(image, ParentWidget(image))) {}
};

} // namespace

// A screen reader meets an image as a graphic, with the image's accessible name and description.
QAccessibleInterface* ImageAccessible(const QString&, QObject* object) {
  auto* widget = dynamic_cast<ImageWidget*>(object);
  return widget ? new QAccessibleWidget(widget, QAccessible::Graphic) : nullptr;
}

std::unique_ptr<QtPeer> MakePanelPeer(vcl::TPanel& panel) {
  return std::make_unique<PanelPeer>(panel);
}

std::unique_ptr<QtPeer> MakeImagePeer(vcl::TImage& image) {
  return std::make_unique<ImagePeer>(image);
}

} // namespace qtws
