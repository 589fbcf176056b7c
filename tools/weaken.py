"""Lets a library with unfinished classes load: marks as weak the undefined symbols that its data refers to."""
import re, subprocess, sys
path = sys.argv[1]
read = lambda flag: subprocess.run(['readelf', '-W', flag, path], capture_output=True, text=True).stdout
table = int(re.search(r'\.dynsym\s+DYNSYM\s+\w+\s+(\w+)', read('-S')).group(1), 16)
indexes = {int(m, 16) for m in re.findall(r'^\w+\s+(\w{8})\w{8} R_X86_64_(?:64|GLOB_DAT)\s+0{16} _Z[^@ ]+ ', read('-r'), re.M)}
with open(path, 'r+b') as file:
    for index in indexes:
        file.seek(table + 24 * index + 4)
        info, _, low, high = file.read(4)
        if low == high == 0:
            file.seek(table + 24 * index + 4)
            file.write(bytes([0x20 | info & 0xF]))
