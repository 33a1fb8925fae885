# Lays out what the program ships in share/ormaset, beside bin/ and lib/:
#   resources/dialogs/   -> dialogs/
#   resources/data/      -> data/, the defaults of a user's data folder
#   resources/templates/ -> data/, each folder of readable XML zipped into the workbook template that it is named after

set(share ${CMAKE_BINARY_DIR}/share/ormaset)
set(resources ${CMAKE_SOURCE_DIR}/resources)
set(shipped)

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${resources} ${resources}/data/* ${resources}/dialogs/*)
foreach(file IN LISTS files)
    add_custom_command(OUTPUT ${share}/${file} DEPENDS ${resources}/${file} VERBATIM
                       COMMAND ${CMAKE_COMMAND} -E copy ${resources}/${file} ${share}/${file})
    list(APPEND shipped ${share}/${file})
endforeach()

file(GLOB templates CONFIGURE_DEPENDS RELATIVE ${resources}/templates ${resources}/templates/*)
foreach(template IN LISTS templates)
    set(folder ${resources}/templates/${template})
    file(GLOB_RECURSE members CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    list(TRANSFORM members PREPEND ${folder}/ OUTPUT_VARIABLE paths)
    add_custom_command(OUTPUT ${share}/data/${template} DEPENDS ${paths} WORKING_DIRECTORY ${folder} VERBATIM
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${share}/data
                       COMMAND ${CMAKE_COMMAND} -E tar cf ${share}/data/${template} --format=zip -- ${members})
    list(APPEND shipped ${share}/data/${template})
endforeach()

add_custom_target(resources ALL DEPENDS ${shipped})
