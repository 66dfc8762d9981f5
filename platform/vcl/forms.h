// Forms and the application object: building a form from its stored layout, the main window,
// the message loop and the one entry through which every event reaches its handler.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/layout.h"

namespace vcl {

// The frame that the system's layouts were made with: outer size = client size + frame.
constexpr int kFrameWidth = 8;   // a 4-pixel border left and right
constexpr int kFrameHeight = 27; // a 4-pixel border top and bottom and a 19-pixel caption bar

enum class TWindowState { wsNormal, wsMinimized };

class TForm : public TControl {
public:
  // A form is hidden while it is built.
  explicit TForm(TComponent* owner) : TControl(owner) { SetVisible(false); }

  int ClientWidth() const { return Width() - kFrameWidth; }
  int ClientHeight() const { return Height() - kFrameHeight; }
  void SetClientWidth(int w) { SetWidth(w + kFrameWidth); }
  void SetClientHeight(int h) { SetHeight(h + kFrameHeight); }

  TNotifyEvent OnCreate;

  // The user asked to close the window (title bar, system menu); the widget sets only report
  // it. Through the application's event entry, the main window ends the program and any other
  // window is hidden.
  void Close();

  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  // The user minimised or restored the window, as the widget set reports it; a report of the
  // state the window already has (a system resizing it, say) changes nothing. Through the event
  // entry, the main window takes the application with it, any other window changes alone.
  void WindowStateChangedByUser(TWindowState state);

  // The controls that take part in the tab order (TabOrder >= 0), in that order.
  std::vector<TControl*> ControlsInTabOrder() const;

private:
  TWindowState windowState_ = TWindowState::wsNormal;
};

class TApplication : public TComponent {
public:
  // widgetSet may be null: forms are then built the same, with no peers.
  explicit TApplication(IWidgetSet* widgetSet);
  ~TApplication() override;

  // Nothing to prepare here: the widget set is ready once the application object exists.
  void Initialize() {}

  // Makes a form of class T, stores it in reference, builds it from T::StoredLayout(), runs its
  // OnCreate, shows it if the layout says visible; the first form to finish becomes MainForm.
  template <class T> void CreateForm(T*& reference);

  // Shows the main window and dispatches events until Terminate. Returns at once with no
  // widget set.
  void Run();
  void Terminate();
  // Minimises, or restores, every visible form.
  void Minimize();
  void Restore();
  bool Terminated() const { return terminated_; }

  TForm* MainForm() const { return mainForm_; }
  std::string Title = "quavenor";

  // The one entry for events: runs handler(sender); an rtl::Exception goes to HandleException
  // and the program goes on.
  void Dispatch(TObject* sender, const TNotifyEvent& handler);
  // Shows the message in an error box (recorded, not shown, with no widget set).
  void HandleException(const rtl::Exception& e);
  // Every message HandleException was given, oldest first.
  const std::vector<std::string>& ErrorLog() const { return errorLog_; }

private:
  void FinishForm(TForm& form, bool visible);

  IWidgetSet* widgetSet_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::vector<std::string> errorLog_;
};

// The program's application object, made by InitApplication and destroyed by DoneApplication
// with every form it owns.
extern TApplication* Application;
void InitApplication(IWidgetSet* widgetSet);
void DoneApplication();

template <class T> void TApplication::CreateForm(T*& reference) {
  T* form = new T(this);
  reference = form;
  const auto& layout = T::StoredLayout();
  LoadLayout(*form, layout);
  if (widgetSet_) form->Realise(*widgetSet_);
  if (form->OnCreate) Dispatch(form, form->OnCreate);
  FinishForm(*form, layout.Visible);
}

} // namespace vcl
