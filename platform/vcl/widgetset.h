// The seam between the component model and a toolkit. A control may have a peer, made by the
// widget set when its form is realised; the peer reads the control's state when told that it
// changed. With no widget set (tests, the picture tool) controls have no peers.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace vcl {

class TControl;

class IControlPeer {
public:
  virtual ~IControlPeer() = default;
  virtual void BoundsChanged() = 0;
  virtual void CaptionChanged() = 0;
  virtual void VisibleChanged() = 0;
  virtual void Invalidate() = 0;
  // The control's children have their peers now.
  virtual void ChildrenRealised() {}
  // The form's WindowState changed (only forms have one).
  virtual void WindowStateChanged() {}
  // The control's accessible name or description changed.
  virtual void AccessibilityChanged() {}
  // The control's colours and font: the model changes neither once a peer exists, so a peer
  // hears of them only in Sync.
  virtual void StyleChanged() {}

  // Pushes the whole of the control's state into a new peer, as if every part had just
  // changed; the control calls it once, when the widget set has made the peer. Shown last, so
  // nothing appears before it is complete.
  void Sync() {
    StyleChanged();
    BoundsChanged();
    CaptionChanged();
    AccessibilityChanged();
    WindowStateChanged();
    VisibleChanged();
    Invalidate();
  }
};

class IWidgetSet {
public:
  virtual ~IWidgetSet() = default;
  // A peer for a control whose parent, if any, already has one. A control class the widget set
  // has no peer for is refused with NoPeerFor: shown as something it is not, it would mislead.
  virtual std::unique_ptr<IControlPeer> CreatePeer(TControl& control) = 0;
  // A modal error box with an OK button; returns when it is closed.
  virtual void ShowErrorBox(const std::string& title, const std::string& message) = 0;
  // Dispatches events until QuitLoop.
  virtual void RunLoop() = 0;
  virtual void QuitLoop() = 0;
};

// The refusal of a control class: names the widget set and the control's class.
std::logic_error NoPeerFor(const std::string& widgetSet, const TControl& control);

// A widget set's peer for the control's class: the first of the makers whose parameter's class
// the control is of makes it, so a class goes before the classes it derives from. Any other
// class is refused with NoPeerFor.
template <class Peer, class... Control>
std::unique_ptr<Peer> MakePeerByClass(TControl& control, const std::string& widgetSet,
                                      std::unique_ptr<Peer> (*... makers)(Control&)) {
  std::unique_ptr<Peer> peer;
  const auto make = [&]<class C>(std::unique_ptr<Peer> (*maker)(C&)) {
    if (auto* c = dynamic_cast<C*>(&control)) peer = maker(*c);
    return peer != nullptr;
  };
  (make(makers) || ...);
  if (!peer) throw NoPeerFor(widgetSet, control);
  return peer;
}

} // namespace vcl
