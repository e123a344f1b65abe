// CMake wants a source of the library's own; the pictures themselves are compiled by
// qt_add_resources into an object library that every user of `resources` links.
