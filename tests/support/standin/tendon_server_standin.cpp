// Stands in for the anchor-design program in the tests of the conversation about tendon standards.
//
// It runs the script named by $QUILLON_STANDIN_SCRIPT, one command a line:
//   SAY text      writes the text as one line to standard output
//   EXPECT text   reads a line from standard input and ends with 3 unless it is the text
//   WAIT ms       sleeps
//   HANG          waits until its input closes
//   EXIT n        ends at once with the code n
//   FLOOD n       writes n bytes of 'x' without a line end, then sleeps until it is stopped
//   CHATTER n     writes n short lines
// Every line that it reads is appended to $QUILLON_STANDIN_LOG, after its process id and its arguments.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <unistd.h>

int main(int argc, char** argv) {
    const char* scriptPath = std::getenv("QUILLON_STANDIN_SCRIPT");
    const char* logPath = std::getenv("QUILLON_STANDIN_LOG");
    std::ofstream log(logPath ? logPath : "/dev/null", std::ios::app);
    log << "PID " << getpid() << '\n';
    for (int i = 1; i < argc; ++i) {
        log << "ARG " << argv[i] << '\n';
    }
    log.flush();
    std::ifstream script(scriptPath ? scriptPath : "");
    std::string command;
    while (std::getline(script, command)) {
        const std::string word = command.substr(0, command.find(' '));
        const std::string rest = command.size() > word.size() ? command.substr(word.size() + 1) : "";
        if (word == "SAY") {
            std::cout << rest << std::endl;
        } else if (word == "EXPECT" || word == "HANG") {
            std::string line;
            while (std::getline(std::cin, line)) {
                log << line << '\n';
                log.flush();
                if (word == "EXPECT") {
                    break;
                }
            }
            if (word == "EXPECT" && line != rest) {
                return 3;
            }
        } else if (word == "EXIT") {
            std::cout.flush();
            return std::atoi(rest.c_str());
        } else if (word == "FLOOD") {
            std::cout << std::string(std::stoul(rest), 'x');
            std::cout.flush();
            for (;;) {
                pause();
            }
        } else if (word == "CHATTER") {
            for (unsigned long i = std::stoul(rest); i > 0; --i) {
                std::cout << "BUSY\n";
            }
            std::cout.flush();
        } else if (word == "WAIT") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(rest.c_str())));
        }
    }
    return 0;
}
