#include "platform/ui/program_link.h"

#include <QProcess>
#include <QStringList>

namespace ui {

struct ProgramLink::Process {
    QProcess process;
};

ProgramLink::ProgramLink() : m_process(std::make_unique<Process>()) {}

ProgramLink::~ProgramLink() {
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
    if (!process.canReadLine()) {
        return std::nullopt;
    }
    std::string line = process.readLine().toStdString();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

bool ProgramLink::IsRunning() const {
    return m_process->process.state() != QProcess::NotRunning;
}

std::string ProgramLink::Failure() const {
    return m_process->process.errorString().toStdString();
}

}  // namespace ui
