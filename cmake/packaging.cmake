# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Kestrel developers
# Installing and packaging. `cmake --install build --prefix DIR` lays the program folder out in DIR
# and the desktop's files (the "desktop" component) under DIR/share. Configured with
# KESTREL_PACKAGE on, the same rules describe the Debian package that `cpack -G DEB` builds
# (scripts/package): the program folder in /opt/kestrel, a launcher in /usr/bin and the desktop's
# files in /usr/share.
option(KESTREL_PACKAGE "Lay the installation out as the Debian package does" OFF)
if(KESTREL_PACKAGE)
    set(KESTREL_PROGRAM_DESTINATION opt/kestrel)
    set(KESTREL_SHARE_DESTINATION usr/share)
else()
    set(KESTREL_PROGRAM_DESTINATION .)
    set(KESTREL_SHARE_DESTINATION share)
endif()

# The changelog's newest entry is the release of project()'s version; the metainfo takes its
# date from there, so the two cannot drift apart.
set(debian_dir ${CMAKE_CURRENT_LIST_DIR}/debian)
file(STRINGS ${debian_dir}/changelog changelog_heads REGEX "^kestrel \\(")
file(STRINGS ${debian_dir}/changelog changelog_trailers REGEX "^ -- ")
list(GET changelog_heads 0 newest_head)
list(GET changelog_trailers 0 newest_trailer)
string(REGEX MATCH "^kestrel \\(([^)]+)\\)" _ "${newest_head}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "cmake/debian/changelog starts with version ${CMAKE_MATCH_1}, project() "
        "says ${PROJECT_VERSION}: add a changelog entry for ${PROJECT_VERSION}")
endif()
if(NOT newest_trailer MATCHES ", ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "cmake/debian/changelog: no date in \"${newest_trailer}\"")
endif()
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 101")
math(EXPR day "${CMAKE_MATCH_1} + 100")
string(SUBSTRING ${month} 1 2 month)
string(SUBSTRING ${day} 1 2 day)
set(KESTREL_RELEASE_DATE ${year}-${month}-${day})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian_dir}/changelog)

install(DIRECTORY ${KESTREL_PROGRAM_DIR}/ DESTINATION ${KESTREL_PROGRAM_DESTINATION}
    USE_SOURCE_PERMISSIONS
    PATTERN "*.a" EXCLUDE)

if(NOT KESTREL_PACKAGE)
    return()
endif()

# The program folder is copied as the build laid it out; its binaries are stripped on the way.
install(CODE "
    set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KESTREL_PROGRAM_DESTINATION}\")
    file(GLOB_RECURSE plugins \"\${program}/plugins/*.so\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded --remove-section=.comment
        --remove-section=.note \"\${program}/kestrel\" \${plugins} COMMAND_ERROR_IS_FATAL ANY)
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/usr/bin\")
    file(CREATE_LINK /${KESTREL_PROGRAM_DESTINATION}/kestrel
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/usr/bin/kestrel\" SYMBOLIC)
    ")

find_program(GZIP gzip REQUIRED)
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz) # a native package: no Debian revision
add_custom_command(OUTPUT ${changelog}
    COMMAND ${GZIP} -9 -n -c ${debian_dir}/changelog > ${changelog}
    DEPENDS ${debian_dir}/changelog)
add_custom_target(kestrel_debian_changelog ALL DEPENDS ${changelog})
install(FILES ${debian_dir}/copyright ${changelog} DESTINATION usr/share/doc/kestrel)
install(FILES ${debian_dir}/lintian-overrides DESTINATION usr/share/lintian/overrides
    RENAME kestrel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kestrel developers <kestrel-developers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "planning calculator for video-surveillance installations")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrel lists channel groups of network cameras or recorder channels and
recommends a bitrate per channel from its catalogue. It sums the live-view
bandwidth and the recording bitrate, computes the disk capacity needed to
keep video for a retention period, or the retention a given disk gives,
and writes the plan and its results to a PDF report.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from the binaries themselves; fonts and the desktop's opener are used
# at run time without being linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xpdf | pdf-viewer")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
