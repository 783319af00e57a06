#include "engine/render/Shader.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"

namespace engine {
namespace {

using Words = std::span<const std::string>;

Shader::Pass ReadPass(Words options) {
  Shader::Pass pass;
  for (const std::string& option : options) {
    if (option == "blend") {
      pass.blends = true;
      // Blending also stops depth writes, so that what lies behind a see-through surface can still
      // be drawn after it.
      pass.writesDepth = false;
    } else if (option == "no-depth") {
      pass.testsDepth = pass.writesDepth = false;
    } else if (option == "two-sided") {
      pass.cullsBack = false;
    } else {
      throw Error("a pass may be blend, no-depth and two-sided, but not {}", option);
    }
  }
  return pass;
}

ShaderValue ReadDefault(Words numbers) {
  if (numbers.size() == 1) return Parse<float>(numbers[0]);
  if (numbers.size() != 4) throw Error("a default is one number or four");
  return glm::vec4(Parse<float>(numbers[0]), Parse<float>(numbers[1]), Parse<float>(numbers[2]),
                   Parse<float>(numbers[3]));
}

}  // namespace

void Shader::Describe(Type<Shader>& type) { type.Required("text", &Shader::text_).AfterLoad(&Shader::ReadPragmas); }

Shader::Shader(std::string text) : text_(std::move(text)) { ReadPragmas(); }

void Shader::ReadPragmas() {
  for (const std::string& line : Split(text_, '\n')) {
    std::vector<std::string> words = Split(Trim(line), ' ');
    // Repeated spaces leave empty words, which would shift the positions read below.
    std::erase(words, "");
    if (words.size() < 2 || words[0] != "#pragma") continue;

    const Words rest = std::span(words).subspan(2);
    if (words[1] == "pass") {
      passes_.push_back(ReadPass(rest));
    } else if (words[1] == "default" && !rest.empty()) {
      defaults_.Set(PropertyId(rest[0]), ReadDefault(rest.subspan(1)));
    } else {
      throw Error("unknown pragma: {}", line);
    }
  }
  if (passes_.empty()) throw Error("a shader needs a line \"#pragma pass\"");
}

}  // namespace engine
