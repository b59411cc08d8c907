// DesktopProgressBar: how far some work has come, Value out of MaximumValue; or, while
// Indeterminate, a block moving back and forth on the control's own 100 ms pulse.
#pragma once

#include "platform/ui/DesktopUIControl.h"
#include "platform/ui/Timer.h"

namespace platform {

class DesktopProgressBar : public DesktopUIControl {
  public:
    DesktopProgressBar();
    ~DesktopProgressBar() override;

    bool Indeterminate() const { return indeterminate_; }
    void SetIndeterminate(bool v);
    int MaximumValue() const { return maximum_; }
    void SetMaximumValue(int v);
    // Held within 0..MaximumValue.
    double Value() const { return value_; }
    void SetValue(double v);

    // Pulses so far while indeterminate (the moving block's place).
    int PulseCount() const { return pulses_; }

  protected:
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool PassesUnhandledPress() const override { return false; }
    void HandleClosed() override { pulse_.Retire(); }

  private:
    static constexpr int kPulseMs = 100;
    static constexpr int kPulsesPerSweep = 20;

    bool indeterminate_ = false;
    int maximum_ = 100;
    double value_ = 0;
    int pulses_ = 0;
    bool placed_ = false;
    Timer pulse_;
};

}  // namespace platform
