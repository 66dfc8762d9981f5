// Peers that show the component model's controls as Qt widgets.
#pragma once

#include <memory>

#include <QWidget>

#include "platform/vcl/controls.h"

namespace qtws {

class QtPeer : public vcl::IControlPeer {
public:
  virtual QWidget* Widget() const = 0;
};

std::unique_ptr<QtPeer> MakePeer(vcl::TControl& control);

} // namespace qtws
