# Everything here is a Debian 12 package; tools/setup.sh installs them.

find_package(PkgConfig REQUIRED)
find_package(Boost REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
find_package(SQLite3 REQUIRED)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)

# Open CASCADE's own CMake package insists on its viewer and exchange libraries, which we do not need.
find_path(OPENCASCADE_INCLUDE Standard.hxx PATH_SUFFIXES opencascade REQUIRED)
add_library(OpenCascade INTERFACE)
target_include_directories(OpenCascade SYSTEM INTERFACE ${OPENCASCADE_INCLUDE})
target_link_libraries(OpenCascade INTERFACE TKernel TKMath TKG2d TKG3d TKGeomBase TKGeomAlgo TKBRep TKTopAlgo TKBO
                                            TKShHealing TKOffset)
