option(QUILLON_CHECKED "Build with sanitizers and treat warnings as errors" OFF)

# Designated initializers leave members at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)

# The optimizer of GCC 12 sees an overlap that is not there in "text" + std::string (GCC bug 105329).
add_compile_options($<$<CONFIG:Release>:-Wno-restrict>)

# Sweeps compare accumulated sums exactly, so the arithmetic must not depend on fused instructions.
add_compile_options(-ffp-contract=off)

if(QUILLON_CHECKED)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-Werror -g1 -fno-omit-frame-pointer ${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
