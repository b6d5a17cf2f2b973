#pragma once

// Picks the scratch mask's row loop from a benchmark argument (0 one texel at a time, 1 SSE2,
// 2 AVX2, 3 the fastest this processor runs), so one run shows the loops side by side.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/render/MaskTexture.h"

namespace bench {

class StampKernelArg {
 public:
  using Kernel = engine::MaskTexture::StampKernel;

  StampKernelArg(benchmark::State& state, std::int64_t arg)
      : kernel_(arg == 3 ? engine::MaskTexture::fastestKernel() : static_cast<Kernel>(arg)) {
    if (!engine::MaskTexture::runs(kernel_)) {
      state.SkipWithError("this processor does not run that row loop");
      return;
    }
    usable_ = true;
    engine::MaskTexture::useKernel(kernel_);
  }
  ~StampKernelArg() { engine::MaskTexture::useKernel(engine::MaskTexture::fastestKernel()); }
  StampKernelArg(const StampKernelArg&) = delete;
  StampKernelArg& operator=(const StampKernelArg&) = delete;

  bool usable() const { return usable_; }
  std::string name() const {
    switch (kernel_) {
      case Kernel::Plain:
        return "one texel at a time";
      case Kernel::Sse2:
        return "SSE2";
      case Kernel::Avx2:
        return "AVX2";
    }
    return "?";
  }

 private:
  Kernel kernel_;
  bool usable_ = false;
};

}  // namespace bench
