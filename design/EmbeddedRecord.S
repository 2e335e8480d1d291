// The design record, taken byte for byte from the file that pack_design wrote
// at build time. BROVASK_DESIGN_RECORD_FILE is its path, set by the build.

    .section .rodata.brovask_design_record, "a"
    .balign 16
    .globl brovask_design_record
    .type brovask_design_record, @object
brovask_design_record:
    .incbin BROVASK_DESIGN_RECORD_FILE
record_end:
    .size brovask_design_record, record_end - brovask_design_record

    .balign 8
    .globl brovask_design_record_size
    .type brovask_design_record_size, @object
brovask_design_record_size:
    .quad record_end - brovask_design_record
    .size brovask_design_record_size, 8

    .section .note.GNU-stack, "", @progbits
