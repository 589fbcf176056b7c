# Writes SourceDigests.cpp: one digest of the sources of each folder under ROOT.
file(GLOB entries RELATIVE ${ROOT} ${ROOT}/*)
set(cases "")
foreach(folder ${entries})
    if(IS_DIRECTORY ${ROOT}/${folder})
        file(GLOB_RECURSE sources ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
        set(digests "")
        foreach(source ${sources})
            file(SHA256 ${source} digest)
            string(APPEND digests ${digest})
        endforeach()
        string(SHA256 digest "${digests}")
        string(APPEND cases "    if (folder == \"${folder}\")\n        return \"${digest}\";\n")
    endif()
endforeach()
file(WRITE SourceDigests.cpp
    "#include <string_view>\n\nnamespace bake {\n\nstd::string_view sourceDigest(std::string_view folder)\n{\n"
    "${cases}    return {};\n}\n\n} // namespace bake\n")
