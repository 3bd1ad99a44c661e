#pragma once

#include <string>

// The parts of a URL: "http://user:pass@host:port/path/document?params#bookmark". Back
// slashes count as forward slashes. Without "://" the whole text is split the same way, with
// no host part and no leading "/" added to the path.
class TIdURI {
public:
    explicit TIdURI(std::string uri = {});

    std::string Protocol;
    std::string Username;
    std::string Password;
    std::string Host;
    std::string Port;
    std::string Path;      // ends with "/" unless empty
    std::string Document;  // after the last "/" of the path, up to the parameters
    std::string Params;    // from "?" (or, without one, from the first "=") on
    std::string Bookmark;  // after "#", without it

    // A path relative to a base: one that begins with "/" replaces the base; otherwise both
    // are joined, runs of "/" collapse, ".." removes the segment before it, and a "/" left
    // at the end goes unless the relative path ended with one or was empty.
    static std::string MergePaths(const std::string& base, const std::string& relative);

private:
    void SplitAuthority(const std::string& authority);
    void SplitResource(const std::string& resource, bool absolute);
};
