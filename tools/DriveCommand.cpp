/*
 * Runs one text command against the game harness and answers in JSON. The first word picks the
 * action and the rest are read as its arguments, which are checked before the harness is called.
 * Success gives an empty object, or one holding "nodes" or "digest"; failure gives an object with
 * "error".
 */
#include "tools/DriveCommand.h"

#include <optional>
#include <sstream>

namespace plum {

namespace {

nlohmann::json error(const std::string& text) { return {{"error", text}}; }

// down, move and up: X Y [FINGER], finger 0 when left out.
nlohmann::json touch(Harness& game, const std::string& command, std::istringstream& in)
{
    float x = 0, y = 0;
    if (!(in >> x >> y))
        return error(command + " takes X Y [FINGER]");
    int finger = 0;
    // A failed read can leave something other than 0, such as the largest int on overflow, so 0 is
    // put back.
    if (!(in >> finger))
        finger = 0;
    if (command == "down")
        game.down(x, y, finger);
    else if (command == "move")
        game.move(x, y, finger);
    else
        game.up(x, y, finger);
    return nlohmann::json::object();
}

nlohmann::json java(Harness& game, std::istringstream& in)
{
    std::string name, text;
    in >> name;
    // Takes the rest of the line with its inner spaces, and stays empty if nothing follows the
    // name.
    std::getline(in >> std::ws, text);
    if (!game.java(name, text))
        return error("unknown Java callback: " + name);
    return nlohmann::json::object();
}

} // namespace

nlohmann::json runDriveCommand(Harness& game, const std::string& line)
{
    std::istringstream in(line);
    // An empty line leaves this empty and ends in the unknown command error.
    std::string command;
    in >> command;
    nlohmann::json answer = nlohmann::json::object();
    if (command == "wait") {
        double seconds = 0;
        // Zero and 36000, ten hours, are both accepted.
        if (!(in >> seconds) || seconds < 0 || seconds > 36000)
            return error("wait takes seconds");
        game.wait(seconds);
    } else if (command == "down" || command == "move" || command == "up") {
        return touch(game, command, in);
    } else if (command == "cancel") {
        int finger = 0;
        game.cancel((in >> finger) ? finger : 0);
    } else if (command == "key") {
        int code = 0;
        if (!(in >> code))
            return error("key takes a code");
        game.key(code);
    } else if (command == "background") {
        game.background();
    } else if (command == "foreground") {
        game.foreground();
    } else if (command == "java") {
        return java(game, in);
    } else if (command == "nodes") {
        answer["nodes"] = game.nodes();
    } else if (command == "shot") {
        std::string file;
        // The name ends at the first space, so a path containing spaces is cut there.
        if (!(in >> file))
            return error("shot takes a file");
        std::optional<std::string> digest = game.shot(file);
        if (!digest)
            return error("could not save " + file);
        answer["digest"] = *digest;
    } else {
        return error("unknown command: " + command);
    }
    return answer;
}

} // namespace plum
