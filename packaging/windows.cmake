# What Windows users download: Quorvel-<version>-x64.msi, the installer, made by wixl (Debian's
# msitools) from quorvel.wxs; and Quorvel-<version>-win64.zip, the same programs to unpack and
# run. Both hold the executables without their symbols and debugging sections, the README as
# text and the licence, from one folder, Quorvel-<version>-win64/, that the build fills.

if(NOT QUORVEL_GUI)
  return()
endif()
find_program(QUORVEL_WIXL wixl REQUIRED)
find_program(QUORVEL_MSIBUILD msibuild REQUIRED)

# The installer of `version` as `msi`, from the files in `stagingDir` (made by the targets or
# files in DEPENDS). Each version is a product of its own, under a product code derived from the
# version, so that the same version built twice is the same product.
function(quorvel_add_msi msi version stagingDir)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "DEPENDS")
  # Windows Installer knows Quorvel by this code in every version, so that a newer installer
  # finds and replaces the older one.
  set(upgradeCode 420B5884-6E0E-40FA-A71E-A507150214EE)
  set(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/quorvel.wxs)
  string(UUID productCode NAMESPACE ${upgradeCode} NAME "Quorvel ${version} x64" TYPE SHA1 UPPER)
  # What wixl leaves out goes in after it, in the installer's SQL. The executables' versions in
  # the file table, so that Windows Installer compares them by version, as it does for every
  # executable, and not by date.
  string(REGEX MATCHALL "[0-9]+" parts "${version}.0.0.0")
  list(SUBLIST parts 0 4 parts)
  list(JOIN parts . fileVersion)
  set(queries
    "UPDATE `File` SET `Version` = '${fileVersion}' WHERE `FileName` = 'Quorvel.exe' OR `FileName` = 'quorvel-check.exe'")
  # The environment table, with its one row: the program's folder at the end ([~]; after what
  # the variable holds) of the system's (*) PATH, set on install (=) and taken off on uninstall
  # (-); and the two actions that apply it.
  list(APPEND queries
    "CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE, `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)"
    "INSERT INTO `Environment` (`Environment`, `Name`, `Value`, `Component_`) VALUES ('PathToChecker', '=-*PATH', '[~]$<SEMICOLON>[INSTALLDIR]', 'CheckerOnPath')"
    "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('RemoveEnvironmentStrings', 3300)"
    "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('WriteEnvironmentStrings', 5200)")
  set(queryArguments)
  foreach(query IN LISTS queries)
    list(APPEND queryArguments -q "${query}")
  endforeach()
  # wixl takes the sources' names relative to the folder in which it runs.
  add_custom_command(
    OUTPUT ${msi}
    COMMAND ${QUORVEL_WIXL} --arch x64 -D Version=${version} -D ProductCode=${productCode}
            -D UpgradeCode=${upgradeCode} -D Manufacturer=${QUORVEL_PUBLISHER}
            -D Homepage=${QUORVEL_HOMEPAGE} -D SourceDir=. -o ${msi} ${source}
    COMMAND ${QUORVEL_MSIBUILD} ${msi} ${queryArguments}
    WORKING_DIRECTORY ${stagingDir}
    DEPENDS ${source} ${arg_DEPENDS}
    COMMENT "Making the Windows installer ${msi}"
    VERBATIM)
endfunction()

set(name Quorvel-${PROJECT_VERSION}-win64)
set(staging ${CMAKE_CURRENT_BINARY_DIR}/${name})
set(staged)
foreach(program quorvel:Quorvel.exe quorvel-check:quorvel-check.exe)
  string(REPLACE ":" ";" program ${program})
  list(GET program 0 target)
  list(GET program 1 file)
  add_custom_command(
    OUTPUT ${staging}/${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}
    COMMAND ${CMAKE_STRIP} --strip-all -o ${staging}/${file} $<TARGET_FILE:${target}>
    DEPENDS ${target}
    VERBATIM)
  list(APPEND staged ${staging}/${file})
endforeach()

# Text files as Windows' own editors expect them, with CR LF line ends.
configure_file(LICENSE.txt.in LICENSE.txt @ONLY)
foreach(text ${PROJECT_SOURCE_DIR}/README.md:README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt:LICENSE.txt)
  string(REPLACE ":" ";" text ${text})
  list(GET text 0 source)
  list(GET text 1 file)
  add_custom_command(
    OUTPUT ${staging}/${file}
    COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${staging}/${file}
            -P ${CMAKE_CURRENT_LIST_DIR}/crlf_text.cmake
    DEPENDS ${source} ${CMAKE_CURRENT_LIST_DIR}/crlf_text.cmake
    VERBATIM)
  list(APPEND staged ${staging}/${file})
endforeach()
# The icon that the Start menu and "Apps and features" show, the program's own.
get_target_property(icon quorvel_icon ICON_FILE)
add_custom_command(
  OUTPUT ${staging}/Quorvel.ico
  COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${staging}/Quorvel.ico
  DEPENDS quorvel_icon ${icon}
  VERBATIM)
list(APPEND staged ${staging}/Quorvel.ico)

set(QUORVEL_MSI ${CMAKE_CURRENT_BINARY_DIR}/Quorvel-${PROJECT_VERSION}-x64.msi)
quorvel_add_msi(${QUORVEL_MSI} ${PROJECT_VERSION} ${staging} DEPENDS ${staged})

# The zip holds the folder, so that unpacking it makes one folder and nothing beside it; its
# entries carry the release's day, not the build's.
set(QUORVEL_ZIP ${CMAKE_CURRENT_BINARY_DIR}/${name}.zip)
set(zipped)
foreach(file Quorvel.exe quorvel-check.exe README.txt LICENSE.txt)
  list(APPEND zipped ${name}/${file})
endforeach()
add_custom_command(
  OUTPUT ${QUORVEL_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${QUORVEL_ZIP} --format=zip --mtime=${QUORVEL_RELEASE_DATE}
          -- ${zipped}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  DEPENDS ${staged}
  COMMENT "Making the Windows zip ${QUORVEL_ZIP}"
  VERBATIM)

add_custom_target(windows-packages ALL DEPENDS ${QUORVEL_MSI} ${QUORVEL_ZIP})
# For the tests of what the packages hold and do.
set(QUORVEL_MSI ${QUORVEL_MSI} PARENT_SCOPE)
set(QUORVEL_ZIP ${QUORVEL_ZIP} PARENT_SCOPE)
set(QUORVEL_WINDOWS_STAGING ${staging} PARENT_SCOPE)
