# All from Debian: see packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SDL2_ttf REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(RapidJSON REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)

find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)

# Debian's own, which has Debian's modules, before any other on the path.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
