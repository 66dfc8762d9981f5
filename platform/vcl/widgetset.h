// The seam between the component model and a toolkit. A control may have a peer, made by the
// widget set when its form is realised; the peer reads the control's state when told that it
// changed. With no widget set (tests, the picture tool) controls have no peers.
#pragma once

#include <memory>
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
};

class IWidgetSet {
public:
  virtual ~IWidgetSet() = default;
  // A peer for a control whose parent, if any, already has one.
  virtual std::unique_ptr<IControlPeer> CreatePeer(TControl& control) = 0;
  // A modal error box with an OK button; returns when it is closed.
  virtual void ShowErrorBox(const std::string& title, const std::string& message) = 0;
  // Dispatches events until QuitLoop.
  virtual void RunLoop() = 0;
  virtual void QuitLoop() = 0;
};

} // namespace vcl
