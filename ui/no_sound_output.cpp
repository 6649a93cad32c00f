// The hint names the program by its real path, so the command works from any folder and from a
// terminal opened anywhere.
#include "ui/no_sound_output.h"

#include <QFile>
#include <QRegularExpression>

#include "ui/sound_option.h"

namespace sotsugyo::ui {
namespace {

// Single quotes keep every character but the quote itself, which is closed, escaped and reopened.
QString shell_quoted(const QString& word) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
    if (plain.match(word).hasMatch()) return word;
    QString quoted = word;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

}  // namespace

QString silent_command(const std::filesystem::path& program) {
    return shell_quoted(QFile::decodeName(program.c_str())) + u' ' +
           QString::fromLatin1(kNoSoundOption);
}

NoSoundOutputText no_sound_output_text(const std::string& reason,
                                       const std::filesystem::path& program) {
    const QString why = QString::fromStdString(reason);
    const QString command = silent_command(program);
    return {QStringLiteral("音が出せません / No sound output"),
            QStringLiteral("サウンド出力を開けませんでした (SDL: %1)。\n"
                           "音なしで遊ぶには、次のように起動してください:\n"
                           "    %2\n"
                           "\n"
                           "The sound output could not be opened (SDL: %1).\n"
                           "To play without sound, start the game with:\n"
                           "    %2")
                .arg(why, command)};
}

}  // namespace sotsugyo::ui
