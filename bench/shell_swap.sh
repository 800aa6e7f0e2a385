#!/bin/sh
# The same daily swap done the shell way, as a yardstick: date, cp and sed.
set -e
today=$(date +%m-%d)
case $today in
  12-25) code=xmas ;;
  12-24) code=xmev ;;
  01-01) code=NewY ;;
  *) code="" ;;
esac
if [ -n "$code" ] && [ -s "HOL/$code.BBS" ]; then
  cp "HOL/$code.BBS" BOARD/WELCOME.BBS
  if [ -s "HOL/$code.SCR" ]; then cp "HOL/$code.SCR" BOARD/WELCOME.SCR; else cp HOL/TALACT.SCR BOARD/WELCOME.SCR; fi
else
  cp HOL/NORMAL1.BBS BOARD/WELCOME.BBS
  cp HOL/TALACT.SCR BOARD/WELCOME.SCR
fi
sed -i '1s/.*/@0F@@CLS@@0F@Talact Ver2.0 Holiday Screen Swapper by Maro Quillet\r/' BOARD/WELCOME.BBS
sed -i "1s/.*/$(printf '\033')[0;1m@CLS@Talact! ver2.0 Holiday Screen Swapper by Maro Quillet\r/" BOARD/WELCOME.SCR
