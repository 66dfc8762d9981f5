// The control window: "Draw", "Exit" and the credit line.
#pragma once

#include "platform/vcl/forms.h"

namespace application {

using vcl::TObject;

// The designer's names stay: Button1, Button2, StaticText9 and StaticText10 as it numbered them,
// and the handlers under the names the stored layout binds (SetDrawCaptiono among them): the
// window keeps the names it was designed with.
class TControl_Panel : public vcl::TForm {
public:
  explicit TControl_Panel(vcl::TComponent* owner) : vcl::TForm(owner) {}
  static const vcl::TFormLayout<TControl_Panel>& StoredLayout();

  vcl::TButton* Button1 = nullptr;
  vcl::TButton* Button2 = nullptr;
  vcl::TStaticText* StaticText9 = nullptr;
  vcl::TStaticText* StaticText10 = nullptr;

  // Creates, sizes, clears and places the plot window.
  void SetDrawCaptiono(TObject* Sender);
  // "Draw": the demonstration scene.
  void Construction(TObject* Sender);
  // "Exit": hides the plot window and ends the process at once.
  [[noreturn]] void Finish(TObject* Sender);
};

extern TControl_Panel* Control_Panel;

} // namespace application
