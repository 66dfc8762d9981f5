// The toolkit-free component model: ownership, controls and their peers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "platform/vcl/widgetset.h"

namespace vcl {

class TObject {
public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs handler(sender) through the application object's event entry (TApplication::Dispatch).
void DispatchEvent(TObject* sender, const TNotifyEvent& handler);

// An owner destroys the components it owns, the last created first.
class TComponent : public TObject {
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return int(components_.size()); }
  TComponent* Components(int i) const { return components_[i]; }

  std::string Name;

private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TControl* Parent() const { return parent_; }
  void SetParent(TControl* parent);
  const std::vector<TControl*>& Controls() const { return controls_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  virtual void SetBounds(int left, int top, int width, int height);
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // What a screen reader says of a control that has no caption to read: a short name and a
  // longer description of what it shows.
  const std::string& AccessibleName() const { return accessibleName_; }
  const std::string& AccessibleDescription() const { return accessibleDescription_; }
  void SetAccessibleText(const std::string& name, const std::string& description);

  // The font the control shows its caption in; with ParentFont, a copy of the parent's.
  TFont* Font() { return font_.get(); }
  bool ParentFont = true;
  TColor Color = clBtnFace;
  int TabOrder = -1;
  TNotifyEvent OnClick;

  // A click from the user, passed to OnClick through the application's event entry.
  void Click();

  IControlPeer* Peer() const { return peer_.get(); }
  // Makes peers for this control and its children, parents first.
  void Realise(IWidgetSet& widgetSet);
  // Drops the peers, children first; the control itself is kept.
  void Unrealise();

protected:
  void Invalidate() const {
    if (peer_) peer_->Invalidate();
  }

private:
  TControl* parent_ = nullptr;
  std::vector<TControl*> controls_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = TAlign::alNone;
  bool visible_ = true;
  std::string accessibleName_;
  std::string accessibleDescription_;
  std::string caption_;
  std::unique_ptr<TFont> font_ = std::make_unique<TFont>();
  std::unique_ptr<IControlPeer> peer_;
};

class TButton : public TControl {
public:
  using TControl::TControl;
};

class TStaticText : public TControl {
public:
  using TControl::TControl;
};

} // namespace vcl
