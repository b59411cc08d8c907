// The text encodings a stream can be set to. Files are read and written as UTF-8.
#pragma once

namespace platform {

enum class TextEncoding { UTF8 };

namespace Encodings {
inline constexpr TextEncoding UTF8 = TextEncoding::UTF8;
}

}  // namespace platform
