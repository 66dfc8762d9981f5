/*
 * While the toolkit starts, its messages are held in one shared Watch instead of being printed,
 * and a fatal one ends the program with a one-line reason. Started, which the destructor also
 * calls, puts the earlier handler back and replays the held messages in order.
 */
#include "platform/qt/qt_start.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "platform/qt/qt_display.h"

namespace qtws {

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

struct Watch {
  std::mutex lock;
  bool active = false;
  vcl::TStartFailure failed;
  QtMessageHandler previous = nullptr;
  std::vector<HeldMessage> held;
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Watch& watch = TheWatch();
  std::unique_lock guard(watch.lock);
  if (type != QtFatalMsg) {
    // The category is copied, as the context's pointer may not outlive this call.
    watch.held.push_back({type, context.category ? context.category : "", text});
    return;
  }
  // The toolkit cannot go on from here: it would abort with a core.
  const vcl::TStartFailure failed = watch.failed;
  // Unlocked first: a message logged inside the callback would re-enter Hold and deadlock.
  guard.unlock();
  failed(DisplayLostMessage());
  std::_Exit(1);
}

} // namespace

StartWatch::StartWatch(vcl::TStartFailure failed) {
  if (!failed) return;
  Watch& watch = TheWatch();
  std::lock_guard guard(watch.lock);
  watch.failed = std::move(failed);
  watch.held.clear();
  watch.active = true;
  watch.previous = qInstallMessageHandler(Hold);
}

void StartWatch::Started() {
  Watch& watch = TheWatch();
  std::vector<HeldMessage> held;
  QtMessageHandler previous = nullptr;
  {
    std::lock_guard guard(watch.lock);
    // Makes a second call, or one after an empty callback, do nothing.
    if (!watch.active) return;
    watch.active = false;
    qInstallMessageHandler(watch.previous);
    previous = watch.previous;
    // Taken out under the lock, replayed without it.
    held.swap(watch.held);
  }
  for (const HeldMessage& m : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
    previous(m.type, context, m.text);
  }
}

StartWatch::~StartWatch() {
  Started();
}

} // namespace qtws
