#include "tests/support/render/Display.h"

#include <cstdlib>
#include <cstring>

#include "engine/host/Host.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/render/Register.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/storage/Files.h"
#include "tools/packer/importers/Register.h"

namespace test {
namespace {

using engine::Color;
using engine::Get;
using engine::Graphics;

engine::Window OpenUnseen(glm::ivec2 size) {
  setenv("SDL_VIDEODRIVER", "offscreen", true);
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
  // Mesa's rasterizer threads are kept out of the sanitizers' way: the thread sanitizer cannot see how Mesa orders
  // them and would report races among them; and Mesa does not join them when a context goes, but lets them end on
  // their own, so the leak check at exit, which stops every thread, can crash on one that is still ending.
  setenv("LP_NUM_THREADS", "0", true);
#endif
  return engine::Window("Test", size);
}

MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
  return glm::all(glm::lessThan(glm::abs(arg.ToVector() - expected.ToVector()), glm::vec4(4 / 255.f)));
}

}  // namespace

Color Screenshot::At(int x, int y) const {
  std::uint32_t bytes;
  std::memcpy(&bytes, picture_.pixels().subspan((y * picture_.size().x + x) * 4, 4).data(), 4);
  return Color::FromVector(glm::unpackUnorm4x8(bytes));
}

void Screenshot::Save(const std::string& name) const {
  const std::filesystem::path folder = engine::ProgramFolder() / "screenshots";
  engine::ReplaceFile(folder / (name + ".png"), engine::EncodePng(picture_));
}

Display::Display(TestEngine& engine, glm::ivec2 size) : engine_(engine), window_(OpenUnseen(size)) {
  engine.Install(engine::RegisterRender);
  engine.Install(packer::RegisterImporters);
  Get<engine::Screen>().set_size(size);
  Get<Graphics>().set_device(engine::OpenGlDevice());
}

Display::~Display() { Get<Graphics>().set_device(std::make_unique<engine::Device>()); }

Screenshot Display::Capture() {
  engine_.Step();
  return Screenshot(Get<Graphics>().ReadScreen());
}

testing::Matcher<Color> Shows(std::string_view color) { return IsNear(Color::TryParse(color).value()); }

}  // namespace test

void engine::PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("#{:08x}", __builtin_bswap32(color.ToRgba8()));
}
