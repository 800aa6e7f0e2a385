#!/bin/sh
# The same daily swap done the shell way, as a yardstick: today's code from ADDHOL.LST, then
# cp and sed.
set -e
today=$(date +%m%d)
cr=$(printf '\r')
code=""
while IFS= read -r line; do
  line=${line%"$cr"}
  case $line in
    "$today"????) code=${line#"$today"}; break ;;
  esac
done <ADDHOL.LST
bbs=HOL/TALACT.BBS
scr=HOL/TALACT.SCR
if [ -n "$code" ] && [ -s "HOL/$code.BBS" ]; then bbs="HOL/$code.BBS"; fi
if [ -n "$code" ] && [ -s "HOL/$code.SCR" ]; then scr="HOL/$code.SCR"; fi
rm -f BOARD/WELCOME.BBS BOARD/WELCOME.SCR
cp "$bbs" BOARD/WELCOME.BBS
cp "$scr" BOARD/WELCOME.SCR
sed -i '1s/.*/@0F@@CLS@@0F@Talact Ver2.0 Holiday Screen Swapper by Maro Quillet\r/' BOARD/WELCOME.BBS
sed -i "1s/.*/$(printf '\033')[0;1m@CLS@Talact! ver2.0 Holiday Screen Swapper by Maro Quillet\r/" BOARD/WELCOME.SCR
