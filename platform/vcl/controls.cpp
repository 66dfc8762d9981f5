/*
 * Two separate links join the objects: an owner deletes its components, while a parent lists its
 * children without deleting them. Setters store a new value before telling the peer, so a control
 * behaves the same while it has none. Realise and Unrealise walk the tree of children to make and
 * drop the peers.
 */
#include "platform/vcl/controls.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/rtl/sysutils.h"

namespace vcl {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  // Each deleted component erases itself from this list in its own destructor, which is what ends
  // the loop.
  while (!components_.empty())
    delete components_.back();
  if (owner_) std::erase(owner_->components_, this);
}

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  Unrealise();
  // Owned children are destroyed later, in the base destructor, when controls_ is already gone;
  // clearing their parent keeps them from touching it.
  for (TControl* child : controls_)
    child->parent_ = nullptr;
  if (parent_) std::erase(parent_->controls_, this);
}

void TControl::SetParent(TControl* parent) {
  if (parent_ == parent) return;
  if (parent_) std::erase(parent_->controls_, this);
  parent_ = parent;
  if (parent_) {
    parent_->controls_.push_back(this);
    // The font is copied once, here; a later change to the parent's font does not reach the child.
    if (ParentFont) *font_ = *parent_->Font();
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (peer_) peer_->BoundsChanged();
}

void TControl::SetAlign(TAlign align) {
  if (align != TAlign::alNone) throw rtl::Exception("Only alNone alignment is supported");
  align_ = align;
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (peer_) peer_->VisibleChanged();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (peer_) peer_->CaptionChanged();
}

void TControl::SetAccessibleText(const std::string& name, const std::string& description) {
  if (name == accessibleName_ && description == accessibleDescription_) return;
  accessibleName_ = name;
  accessibleDescription_ = description;
  if (peer_) peer_->AccessibilityChanged();
}

void TControl::Click() {
  if (OnClick) DispatchEvent(this, OnClick);
}

void TControl::Realise(IWidgetSet& widgetSet) {
  // A repeated call keeps the existing peer but still visits the children, so controls added since
  // then get theirs.
  if (!peer_) {
    peer_ = widgetSet.CreatePeer(*this);
    peer_->Sync();
  }
  for (TControl* child : controls_)
    child->Realise(widgetSet);
  peer_->ChildrenRealised();
}

void TControl::Unrealise() {
  for (TControl* child : controls_)
    child->Unrealise();
  peer_.reset();
}

std::logic_error NoPeerFor(const std::string& widgetSet, const TControl& control) {
  const char* mangled = typeid(control).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // The name is copied before its malloc'd buffer is freed; if demangling fails, the mangled name
  // is used.
  const std::string className = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return std::logic_error("the " + widgetSet + " widget set has no peer for the control class " +
                          className);
}

} // namespace vcl
