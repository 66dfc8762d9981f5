#include "platform/qt/qt_icon.h"

// The resource's registration lives in its own object, which nothing else refers to: without
// this call a static link would leave it out.
static void InitIconResource() {
  Q_INIT_RESOURCE(quavenor_icons);
}

namespace qtws {

QIcon ProgramIcon() {
  InitIconResource();
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/%1/org.quavenor.Quavenor.png").arg(size),
                 QSize(size, size));
  return icon;
}

} // namespace qtws
