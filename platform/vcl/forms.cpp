/*
 * Runs the one application object and the forms it owns. Closing a form and window changes made by
 * the user go through DispatchEvent to Dispatch, where an rtl::Exception from a handler ends in
 * the error log and, given a widget set, an error box. The first form passed to FinishForm becomes
 * the main one: closing it ends the loop, and its minimizing or restoring carries the other
 * visible forms along.
 */
#include "platform/vcl/forms.h"

#include <algorithm>

namespace vcl {

TApplication* Application = nullptr;

void InitApplication(IWidgetSet* widgetSet) {
  DoneApplication();
  Application = new TApplication(widgetSet);
}

void DoneApplication() {
  delete Application;
  Application = nullptr;
}

// A report with no application object (before it is made, or while it goes with its forms) has
// no event entry to pass and changes nothing.
void TForm::Close() {
  if (!Application) return;
  DispatchEvent(this, [this](TObject*) {
    if (Application->MainForm() == this)
      Application->Terminate();
    else
      SetVisible(false);
  });
}

std::vector<TControl*> TForm::ControlsInTabOrder() const {
  std::vector<TControl*> order;
  for (TControl* c : Controls())
    if (c->TabOrder >= 0) order.push_back(c);
  // Stable, so controls with equal TabOrder keep their order in Controls(): 2, -1, 0, 2 gives 0,
  // then both 2s as they stood.
  std::stable_sort(order.begin(), order.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder < b->TabOrder; });
  return order;
}

void TForm::SetWindowState(TWindowState state) {
  if (state == windowState_) return;
  // Stored before the peer is told, so a peer reporting the same state back stops at the equality
  // test in WindowStateChangedByUser.
  windowState_ = state;
  if (Peer()) Peer()->WindowStateChanged();
}

void TForm::WindowStateChangedByUser(TWindowState state) {
  if (!Application || state == windowState_) return;
  DispatchEvent(this, [this, state](TObject*) {
    // Set directly, without telling the peer; Minimize then passes over this form, whose state
    // already matches.
    windowState_ = state;
    if (Application->MainForm() != this) return;
    if (state == TWindowState::wsMinimized)
      Application->Minimize();
    else
      Application->Restore();
  });
}

TApplication::TApplication(IWidgetSet* widgetSet) : TComponent(nullptr), widgetSet_(widgetSet) {}

// The forms go after this body has run; none of them is the main window any longer by then.
TApplication::~TApplication() {
  mainForm_ = nullptr;
}

void TApplication::FinishForm(TForm& form, bool visible) {
  if (visible) form.SetVisible(true);
  if (!mainForm_) mainForm_ = &form;
}

void TApplication::Run() {
  // A Terminate that came before Run keeps the loop from starting.
  if (!widgetSet_ || terminated_) return;
  if (mainForm_) mainForm_->SetVisible(true);
  widgetSet_->RunLoop();
}

void TApplication::Terminate() {
  terminated_ = true;
  if (widgetSet_) widgetSet_->QuitLoop();
}

namespace {
void SetVisibleFormsState(const TApplication& app, TWindowState state) {
  for (int i = 0; i < app.ComponentCount(); ++i)
    if (auto* form = dynamic_cast<TForm*>(app.Components(i)); form && form->Visible())
      form->SetWindowState(state);
}
} // namespace

void TApplication::Minimize() {
  SetVisibleFormsState(*this, TWindowState::wsMinimized);
}

void TApplication::Restore() {
  SetVisibleFormsState(*this, TWindowState::wsNormal);
}

void DispatchEvent(TObject* sender, const TNotifyEvent& handler) {
  Application->Dispatch(sender, handler);
}

void TApplication::Dispatch(TObject* sender, const TNotifyEvent& handler) {
  try {
    // Other exceptions, std::bad_alloc among them, pass on to the caller.
    handler(sender);
  } catch (const rtl::Exception& e) {
    HandleException(e);
  }
}

void TApplication::HandleException(const rtl::Exception& e) {
  errorLog_.push_back(e.Message);
  if (widgetSet_) widgetSet_->ShowErrorBox(Title, e.Message);
}

} // namespace vcl
