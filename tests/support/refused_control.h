// Each widget set's refusal of a control class it has no peer for, as one check.
#pragma once

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/vcl/extctrls.h"

// Realises a panel holding a control of a class no widget set knows: the widget set must refuse
// it, naming its class, and leave it without a peer. The panel keeps whatever peer it got.
inline void ExpectAnUnknownClassRefused(vcl::TPanel& panel, vcl::IWidgetSet& widgetSet) {
  struct TGauge : vcl::TControl {
    using TControl::TControl;
  };
  TGauge gauge(nullptr);
  gauge.SetParent(&panel);
  try {
    panel.Realise(widgetSet);
    ADD_FAILURE() << "a peer was made for a control class the widget set does not know";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("TGauge"), std::string::npos) << e.what();
  }
  EXPECT_EQ(gauge.Peer(), nullptr);
}
