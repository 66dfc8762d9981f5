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
    const QImage view(bitmap->ScanLine(0), bitmap->Width(), bitmap->Height(), bitmap->Stride(),
                      QImage::Format_BGR888);
    QPainter painter(this);
    const QRect part = event->rect() & view.rect();
    painter.drawImage(part, view, part);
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
