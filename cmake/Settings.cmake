set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers that leave members at their defaults are this code's idiom for options.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

option(QUIMBO_WERROR "Treat warnings as errors" ON)
if(QUIMBO_WERROR)
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

set(QUIMBO_SHARED_BUNDLE "" CACHE PATH "Use the bundle of another build instead of baking one")
set(QUIMBO_BUNDLE ${CMAKE_BINARY_DIR}/bundle)
if(QUIMBO_SHARED_BUNDLE)
    file(CREATE_LINK ${QUIMBO_SHARED_BUNDLE} ${QUIMBO_BUNDLE} SYMBOLIC)
endif()
