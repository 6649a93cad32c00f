// The game's I/O error texts in code page 932: four kinds have words, any other failure shows
// the system's number.
#include "core/io_error_text.h"

namespace sotsugyo {

sjis io_error_text(const platform::Failure& failure) {
    using platform::FailureKind;
    switch (failure.kind) {
        case FailureKind::not_found: return sj<u8"ﾌｧｲﾙが見つかりません">();
        case FailureKind::bad_name: return sj<u8"不正なﾌｧｲﾙ名です">();
        case FailureKind::too_many_open_files: return sj<u8"ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます">();
        case FailureKind::denied: return sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">();
        case FailureKind::too_big:
        case FailureKind::other: break;
    }
    return sj<u8"I/O ｴﾗｰ (">() + decimal(failure.number) + sj<u8")">();
}

sjis io_error_text(platform::FailureKind kind) {
    return io_error_text(platform::failure_of(kind));
}

}  // namespace sotsugyo
