// Stored layouts: each form's properties, children in creation order and events bound to its
// handlers, written as a table beside the form. Handlers and child fields are member pointers,
// so a misspelt name fails to compile. TApplication::CreateForm builds a form from its layout.
#pragma once

#include <optional>
#include <span>
#include <variant>

#include "platform/vcl/controls.h"
#include "platform/vcl/extctrls.h"

namespace vcl {

struct TFontLayout {
  const char* Name = TDefaultFont::Name;
  int Height = TDefaultFont::Height;
  TFontCharset Charset = TDefaultFont::Charset;
  TColor Color = TDefaultFont::Color;
};

template <class F> using THandler = void (F::*)(TObject* Sender);

template <class F>
using TChildField = std::variant<TPanel * F::*, TImage * F::*, TButton * F::*, TStaticText * F::*>;

template <class F> struct TChildLayout {
  const char* Name;
  TChildField<F> Field;
  TPanel* F::*Parent = nullptr; // null: the form itself
  int Left = 0, Top = 0, Width = 0, Height = 0;
  const char* Caption = "";
  std::optional<TFontLayout> Font = std::nullopt; // none: the parent's font
  int TabOrder = -1;
  bool AutoSize = false;
  THandler<F> OnClick = nullptr;
};

// Sizes are pixels and are used as they stand: no form is scaled to the screen's font size.
template <class F> struct TFormLayout {
  const char* Name;
  int Left = 0, Top = 0, Width = 0, Height = 0; // outer size, frame included
  const char* Caption = "";
  TColor Color = clBtnFace;
  TFontLayout Font;
  bool Visible = false;
  THandler<F> OnCreate = nullptr;
  std::span<const TChildLayout<F>> Children;
};

namespace detail {
inline void ApplyFont(TFont& font, const TFontLayout& layout) {
  font.Name = layout.Name;
  font.Height = layout.Height;
  font.Charset = layout.Charset;
  font.Color = layout.Color;
}
template <class F> TNotifyEvent Bind(F& form, THandler<F> handler) {
  if (!handler) return nullptr;
  return [&form, handler](TObject* sender) { (form.*handler)(sender); };
}
} // namespace detail

template <class F> void LoadLayout(F& form, const TFormLayout<F>& layout) {
  form.Name = layout.Name;
  form.SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
  form.SetCaption(layout.Caption);
  form.Color = layout.Color;
  detail::ApplyFont(*form.Font(), layout.Font);
  form.OnCreate = detail::Bind(form, layout.OnCreate);
  for (const TChildLayout<F>& row : layout.Children) {
    TControl* control = std::visit(
        [&form](auto field) -> TControl* {
          using T = std::remove_pointer_t<std::remove_reference_t<decltype(form.*field)>>;
          T* made = new T(&form);
          form.*field = made;
          return made;
        },
        row.Field);
    control->Name = row.Name;
    if (row.Font) {
      control->ParentFont = false;
      detail::ApplyFont(*control->Font(), *row.Font);
    }
    control->SetParent(row.Parent ? static_cast<TControl*>(form.*row.Parent) : &form);
    control->SetBounds(row.Left, row.Top, row.Width, row.Height);
    control->SetCaption(row.Caption);
    control->TabOrder = row.TabOrder;
    control->OnClick = detail::Bind(form, row.OnClick);
    if (auto* image = dynamic_cast<TImage*>(control)) image->AutoSize = row.AutoSize;
  }
}

} // namespace vcl
