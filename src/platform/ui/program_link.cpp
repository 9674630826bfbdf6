#include "platform/ui/program_link.h"

#include <QProcess>
#include <QStringList>

#include "platform/base/text.h"

namespace ui {

struct ProgramLink::Process {
    QProcess process;
    /// The program wrote a line longer than kLongestLine, and was stopped.
    bool lineTooLong = false;
};

ProgramLink::ProgramLink() : m_process(std::make_unique<Process>()) {}

ProgramLink::~ProgramLink() {
    Stop();
}

void ProgramLink::Stop() {
    QProcess& process = m_process->process;
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    // Closing its input lets the program end by itself; one that does not is stopped.
    process.closeWriteChannel();
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

bool ProgramLink::Start(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess& process = m_process->process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QString::fromStdString(program), list, QIODevice::ReadWrite);
    return process.waitForStarted(5000);
}

void ProgramLink::Send(std::string_view line) {
    QProcess& process = m_process->process;
    if (process.state() == QProcess::Running) {
        process.write(line.data(), static_cast<qint64>(line.size()));
        process.write("\n", 1);
    }
}

std::optional<std::string> ProgramLink::TakeLine() {
    QProcess& process = m_process->process;
    if (m_process->lineTooLong) {
        return std::nullopt;
    }
    // What has come without a line end is looked at before it grows further; the program is stopped once no line
    // of the conversation could be that long.
    constexpr qint64 kLongestWithEnd = static_cast<qint64>(kLongestLine) + 2;
    if (!process.canReadLine()) {
        if (process.bytesAvailable() > kLongestWithEnd) {
            m_process->lineTooLong = true;
            process.kill();
        }
        return std::nullopt;
    }
    std::string line = process.readLine(kLongestWithEnd + 1).toStdString();
    if (!line.ends_with('\n')) {
        m_process->lineTooLong = true;
        process.kill();
        return std::nullopt;
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    if (line.size() > kLongestLine) {
        m_process->lineTooLong = true;
        process.kill();
        return std::nullopt;
    }
    return line;
}

bool ProgramLink::IsRunning() const {
    const Process& link = *m_process;
    return link.process.state() != QProcess::NotRunning && !link.lineTooLong;
}

std::string ProgramLink::Failure() const {
    const Process& link = *m_process;
    const QProcess& process = link.process;
    if (link.lineTooLong) {
        return Format("プログラムの応答が長すぎるため、プログラムを終了させました (一行 %zu バイトまで)。",
                      kLongestLine);
    }
    if (process.error() == QProcess::FailedToStart) {
        return "プログラムを起動できません (" + process.errorString().toStdString() + ")。";
    }
    if (process.state() != QProcess::NotRunning) {
        return {};
    }
    // The code of a program that was killed or crashed means nothing.
    return process.exitStatus() == QProcess::CrashExit
               ? std::string("プログラムが強制終了されたか、異常終了しました。")
               : Format("プログラムが終了しました (終了コード %d)。", process.exitCode());
}

}  // namespace ui
