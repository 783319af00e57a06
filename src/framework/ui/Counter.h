#pragma once

#include "engine/ui/Toggle.h"

namespace Nerq::UI {

/// A toggle that is on while its count is above zero, and ignores clicks. The count may go below zero.
class Counter : public ui::Toggle {
 public:
  static void Describe(engine::Type<Counter>& type);

  void Add() { set_isOn(++count_ > 0); }
  void Subtract() { set_isOn(--count_ > 0); }
  void AddOrSubtract(bool value) { value ? Add() : Subtract(); }

  void OnPointerClick(const ui::Pointer&) override {}

 private:
  int count_ = 0;
};

}  // namespace Nerq::UI
