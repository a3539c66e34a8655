<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CalibrateCommand</name>
    <message>
        <source>Show or set the calibration correction that every job applies: the cut moved across (x, right positive) and down (y) the sheet in millimetres and scaled per axis about the first mark. Read it off a cut calibration sheet (cutjob calibration-sheet). Without options it shows the correction.</source>
        <translation>显示或设置每个作业应用的校准修正：切割沿纸张横向（x，向右为正）和纵向（y）移动的毫米数，以及绕第一个标记点按轴缩放。从切割好的校准页上读取（cutjob calibration-sheet）。不带选项时显示当前修正。</translation>
    </message>
    <message>
        <source>Move across in millimetres, %1.</source>
        <translation>横向移动，单位毫米，%1。</translation>
    </message>
    <message>
        <source>Move down in millimetres, %1.</source>
        <translation>纵向移动，单位毫米，%1。</translation>
    </message>
    <message>
        <source>Scale across, %1.</source>
        <translation>横向缩放，%1。</translation>
    </message>
    <message>
        <source>Scale down, %1.</source>
        <translation>纵向缩放，%1。</translation>
    </message>
    <message>
        <source>No correction: move 0, scale 1.</source>
        <translation>不修正：移动 0，缩放 1。</translation>
    </message>
    <message>
        <source>Use FILE instead of the window&apos;s config.ini (%1).</source>
        <translation>使用 FILE 代替窗口的 config.ini（%1）。</translation>
    </message>
    <message>
        <source>no file name is taken</source>
        <translation>不接受文件名</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3</source>
        <translation>--%1 取 %2 到 %3 之间的数</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>no calibration correction</source>
        <translation>无校准修正</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Print and cut the calibration sheet, then read at each target where the cut edge crosses the rulers (right and down positive). Enter the opposite of the mean distance: every later job moves its cut by these amounts.</source>
        <translation>打印并切割校准页，然后在每个靶标处读取切割边与标尺相交的位置（向右、向下为正）。输入平均距离的相反数：之后的每个作业都会按这些值移动切割。</translation>
    </message>
    <message>
        <source>Move across:</source>
        <translation>横向移动：</translation>
    </message>
    <message>
        <source>Move down:</source>
        <translation>纵向移动：</translation>
    </message>
    <message>
        <source>Scale across:</source>
        <translation>横向缩放：</translation>
    </message>
    <message>
        <source>Scale down:</source>
        <translation>纵向缩放：</translation>
    </message>
    <message>
        <source>Calibration sheet…</source>
        <translation>校准页…</translation>
    </message>
    <message>
        <source>No correction</source>
        <translation>不修正</translation>
    </message>
</context>
<context>
    <name>CommandReport</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 of %2 MB</source>
        <translation>%1 / %2 MB</translation>
    </message>
    <message>
        <source>%1 of %2 kB</source>
        <translation>%1 / %2 kB</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 / %2 字节</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 米</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 厘米</translation>
    </message>
    <message>
        <source>Drawing program not reachable: check the version in the settings</source>
        <translation>无法连接绘图程序：请检查设置中的版本</translation>
    </message>
    <message>
        <source>Not enough memory: the command stopped</source>
        <translation>内存不足：命令已停止</translation>
    </message>
    <message>
        <source>No marks drawn: the page could not be reached</source>
        <translation>未绘制标记：无法访问页面</translation>
    </message>
    <message numerus="yes">
        <source>%n mark drawn</source>
        <translation>
            <numerusform>已绘制 %n 个标记</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks drawn</source>
        <translation>
            <numerusform>已绘制 %n 个标记</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut layer ready: draw the cut lines on it</source>
        <translation>切割层已就绪：请在其上绘制切割线</translation>
    </message>
    <message>
        <source>Cut layer: boundary traced around the artwork</source>
        <translation>切割层：已沿图稿描出切割边界</translation>
    </message>
    <message>
        <source>Layers set for printing: guide, crease and cut layers do not print</source>
        <translation>图层已调整以打印：辅助层、压痕层和切割层不打印</translation>
    </message>
    <message>
        <source>PDF not written: %1 could not be saved</source>
        <translation>未写入 PDF：无法保存 %1</translation>
    </message>
    <message>
        <source>No PDF saved: no file chosen</source>
        <translation>未保存 PDF：未选择文件</translation>
    </message>
    <message>
        <source>No registration marks: add marks or choose blank cut</source>
        <translation>没有套准标记：请添加标记或选择空白切割</translation>
    </message>
    <message numerus="yes">
        <source>%n marks on the page: at most four</source>
        <translation>
            <numerusform>页面上有 %n 个标记：最多四个</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to cut: the page is empty</source>
        <translation>没有可切割的内容：页面为空</translation>
    </message>
    <message>
        <source>Nothing to cut: the cut layer is empty</source>
        <translation>没有可切割的内容：切割层为空</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %n path, %2 of cut</source>
        <translation>
            <numerusform>已保存 %1 — %n 条路径，切割长度 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %n paths, %2 of cut</source>
        <translation>
            <numerusform>已保存 %1 — %n 条路径，切割长度 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n crease</source>
        <translation>
            <numerusform>，%n 条压痕</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n creases</source>
        <translation>
            <numerusform>，%n 条压痕</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>，%1</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written</source>
        <translation>未保存：无法写入 %1</translation>
    </message>
    <message>
        <source>Not saved: no file chosen</source>
        <translation>未保存：未选择文件</translation>
    </message>
    <message>
        <source>No cutter listed: connect a cutter and wait for it in the list</source>
        <translation>列表中没有切割机：请连接切割机并等它出现在列表中</translation>
    </message>
    <message>
        <source>Not sent: cancelled</source>
        <translation>未发送：已取消</translation>
    </message>
    <message>
        <source>Sending %1 to %2</source>
        <translation>正在向 %2 发送 %1</translation>
    </message>
    <message>
        <source>Queued for %1 behind %2</source>
        <translation>已排队发送至 %1，前面还有 %2</translation>
    </message>
    <message>
        <source>Waiting for %1: another program is sending to it</source>
        <translation>等待 %1：另一个程序正在向它发送</translation>
    </message>
    <message>
        <source>Stopping the send to %1</source>
        <translation>正在停止向 %1 发送</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>已向 %2 发送 %1</translation>
    </message>
    <message>
        <source>Stopped: %1 sent to %2</source>
        <translation>已停止：已向 %2 发送 %1</translation>
    </message>
    <message>
        <source>Stopped: nothing sent to %1</source>
        <translation>已停止：未向 %1 发送任何数据</translation>
    </message>
    <message>
        <source>Send failed after %1: cutter unplugged</source>
        <translation>发送 %1 后失败：切割机已拔出</translation>
    </message>
    <message>
        <source>Send failed: %1 is not attached</source>
        <translation>发送失败：%1 未连接</translation>
    </message>
    <message>
        <source>Send failed: no permission to open %1</source>
        <translation>发送失败：没有打开 %1 的权限</translation>
    </message>
    <message>
        <source>Send failed: another program is sending to %1</source>
        <translation>发送失败：另一个程序正在向 %1 发送</translation>
    </message>
    <message>
        <source>Send stopped after %1: %2 took no data</source>
        <translation>发送 %1 后停止：%2 不再接收数据</translation>
    </message>
    <message>
        <source>Send failed after %1: %2</source>
        <translation>发送 %1 后失败：%2</translation>
    </message>
    <message>
        <source>; %1 dropped</source>
        <translation>；已放弃 %1</translation>
    </message>
    <message>
        <source>Sending to %1: %2 (%3%)</source>
        <translation>正在发送至 %1：%2（%3%）</translation>
    </message>
    <message>
        <source>, %1 queued</source>
        <translation>，%1 在排队</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>Not opened: %1 could not be read</source>
        <translation>未打开：无法读取 %1</translation>
    </message>
    <message>
        <source>Could not show the folder %1</source>
        <translation>无法显示文件夹 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n job</source>
        <translation>
            <numerusform>%n 个任务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n jobs</source>
        <translation>
            <numerusform>%n 个任务</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 with decimal coordinates</source>
        <translation>%1 带小数坐标</translation>
    </message>
    <message>
        <source>%1 with blank-separated pairs</source>
        <translation>%1 以空格分隔坐标对</translation>
    </message>
    <message>
        <source>%1 not ended by ;</source>
        <translation>%1 未以 ; 结束</translation>
    </message>
    <message>
        <source>unsupported HPGL instructions: %1</source>
        <translation>不支持的 HPGL 指令：%1</translation>
    </message>
    <message>
        <source>the job reaches x = %1 mm; the page is %2 x %3 mm</source>
        <translation>任务延伸到 x = %1 mm；页面为 %2 x %3 mm</translation>
    </message>
    <message>
        <source>the job reaches y = %1 mm; the page is %2 x %3 mm</source>
        <translation>任务延伸到 y = %1 mm；页面为 %2 x %3 mm</translation>
    </message>
    <message>
        <source>no cut paths in %1</source>
        <translation>%1 中没有切割路径</translation>
    </message>
    <message>
        <source>Not cut: %1</source>
        <translation>未切割：%1</translation>
    </message>
    <message>
        <source>The page was not printed</source>
        <translation>页面未打印</translation>
    </message>
    <message>
        <source>The page was not printed: %1</source>
        <translation>页面未打印：%1</translation>
    </message>
    <message>
        <source>the marks coincide: two are at x = %1, y = %2 mm</source>
        <translation>标记重合：有两个位于 x = %1、y = %2 mm</translation>
    </message>
    <message>
        <source>the marks span no area: one mark alone, at x = %1, y = %2 mm</source>
        <translation>标记未围成区域：只有一个标记，位于 x = %1、y = %2 mm</translation>
    </message>
    <message>
        <source>the marks span no area: all lie on the line x = %1 mm</source>
        <translation>标记未围成区域：全部位于直线 x = %1 mm 上</translation>
    </message>
    <message>
        <source>the marks span no area: all lie on the line y = %1 mm</source>
        <translation>标记未围成区域：全部位于直线 y = %1 mm 上</translation>
    </message>
    <message>
        <source>PDF not written to %1: %2</source>
        <translation>未写入 PDF 到 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>Cut layer kept: %n contours</source>
        <translation>
            <numerusform>保留切割层：%n 条轮廓</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing traced: no artwork on the page</source>
        <translation>未描绘：页面上没有图稿</translation>
    </message>
    <message numerus="yes">
        <source>Cut layer: %n contours traced</source>
        <translation>
            <numerusform>切割层：已描绘 %n 条轮廓</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 paths</source>
        <translation>已发送 %2 条路径中的 %1 条后停止</translation>
    </message>
    <message>
        <source>the knife was lifted and the job closed</source>
        <translation>刀已抬起，作业已结束</translation>
    </message>
    <message>
        <source>the job&apos;s closing could not be sent: the knife may still be down</source>
        <translation>无法发送作业的结束指令：刀可能仍处于落下状态</translation>
    </message>
    <message>
        <source>the job was left open: its closing is not known</source>
        <translation>作业未结束：不知道它的结束指令</translation>
    </message>
    <message>
        <source>PDF written to %1</source>
        <translation>PDF 已写入 %1</translation>
    </message>
    <message>
        <source>%1 — no permission</source>
        <translation>%1 — 无权限</translation>
    </message>
    <message>
        <source>Opened %1 — %2</source>
        <translation>已打开 %1 — %2</translation>
    </message>
    <message>
        <source>No permission to open the cutter %1. The cutcompanion package installs the udev rule /usr/lib/udev/rules.d/60-cutcompanion.rules, which gives access to the user logged in at the machine and to the group plugdev: after installing the package, unplug the cutter and plug it in again. Logged in some other way (over ssh, say)? Join the group with &quot;sudo adduser $USER plugdev&quot;, then log out and in again.</source>
        <translation>没有打开切割机 %1 的权限。cutcompanion 软件包会安装 udev 规则 /usr/lib/udev/rules.d/60-cutcompanion.rules，它允许在本机登录的用户和 plugdev 组访问切割机：安装软件包后，请拔下切割机再重新插上。以其他方式登录（例如通过 ssh）？请用“sudo adduser $USER plugdev”加入该组，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>No access to %1: install the udev rule, plug it in again</source>
        <translation>无法访问 %1：请安装 udev 规则，再重新插上切割机</translation>
    </message>
    <message>
        <source>No permission to open the cutter %1: another program may have it open. Close the other programs that use the cutter, then unplug it and plug it in again.</source>
        <translation>没有打开切割机 %1 的权限：可能有其他程序正在使用它。请关闭使用该切割机的其他程序，然后拔下切割机再重新插上。</translation>
    </message>
    <message>
        <source>No access to %1: close other programs, plug it in again</source>
        <translation>无法访问 %1：请关闭其他程序，再重新插上切割机</translation>
    </message>
    <message>
        <source>Cutter: %1</source>
        <translation>切割机：%1</translation>
    </message>
    <message>
        <source>Cut: %1</source>
        <translation>切割：%1</translation>
    </message>
    <message>
        <source>Copies: %1 (continuous sending)</source>
        <translation>份数：%1（连续发送）</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 毫米</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Knife offset: %1, overcut: %2</source>
        <translation>刻刀补偿：%1，闭合补偿：%2</translation>
    </message>
    <message numerus="yes">
        <source>, %n copy</source>
        <translation>
            <numerusform>，%n 份</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n copies</source>
        <translation>
            <numerusform>，%n 份</numerusform>
        </translation>
    </message>
    <message>
        <source>, knife offset %1 mm</source>
        <translation>，刻刀补偿 %1 毫米</translation>
    </message>
    <message>
        <source>, overcut %1 mm</source>
        <translation>，闭合补偿 %1 毫米</translation>
    </message>
    <message>
        <source> — %1</source>
        <translation> — %1</translation>
    </message>
    <message>
        <source>. Sending the queued job</source>
        <translation>。正在发送排队的任务</translation>
    </message>
    <message numerus="yes">
        <source>. Sending the next of %n queued jobs</source>
        <translation>
            <numerusform>。正在发送 %n 个排队任务中的下一个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n path, %1 of cut</source>
        <translation>
            <numerusform>%n 条路径，切割长度 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n paths, %1 of cut</source>
        <translation>
            <numerusform>%n 条路径，切割长度 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message numerus="yes">
        <source>%n contours vanished with the inward offset</source>
        <translation>
            <numerusform>%n 个轮廓因向内偏移而消失</numerusform>
        </translation>
    </message>
    <message>
        <source>calibration correction in force: x %1 mm, y %2 mm, scale %3 x %4</source>
        <translation>校准修正生效中：x %1 mm，y %2 mm，缩放 %3 x %4</translation>
    </message>
    <message numerus="yes">
        <source>Calibration sheet %1 written: %n targets; print it, cut it and read the rulers</source>
        <translation>
            <numerusform>校准页 %1 已写入：%n 个靶标；请打印、切割并读取标尺</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot write the job to standard output: %1.</source>
        <translation>无法把任务写到标准输出：%1。</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>There is not enough memory for the job.</source>
        <translation>内存不足，无法容纳此任务。</translation>
    </message>
    <message>
        <source>Turns a cut layer exported as PLT into the cutter job text.
Without --marks: blank cut, placed by the page (header H, W, 3).
With --marks: registered cut, placed by the first mark (header dy, dx, orientation), with the crease section before the cut section.
The job is written exactly, with no line end.</source>
        <translation>把导出为 PLT 的切割层转换为切割任务文本。
不带 --marks：空白切割，按页面定位（头部 H, W, 3）。
带 --marks：套准切割，按第一个标记定位（头部 dy, dx, 方向），压痕部分在切割部分之前。
任务按原样写出，末尾不加换行。</translation>
    </message>
    <message>
        <source>PLT export of the cut paths (a plain file of at most %1).</source>
        <translation>切割路径的 PLT 导出文件（不超过 %1 的普通文件）。</translation>
    </message>
    <message>
        <source>Page width and height in plotter units (1/40 mm); the height is the flip height. Required.</source>
        <translation>页面宽度和高度，单位为绘图仪单位（1/40 mm）；高度即翻转高度。必填。</translation>
    </message>
    <message>
        <source>Orientation code of a registered cut: 0, 1 or 2 (default 0).</source>
        <translation>套准切割的方向代码：0、1 或 2（默认 0）。</translation>
    </message>
    <message>
        <source>PLT export of the crease layer of a registered cut (none: a bare crease section).</source>
        <translation>套准切割压痕层的 PLT 导出文件（省略：只有空的压痕部分）。</translation>
    </message>
    <message>
        <source>Sort the cut paths in rows.</source>
        <translation>把切割路径按行排序。</translation>
    </message>
    <message>
        <source>Knife offset in millimetres, 0 to 1.5; 0 or absent: off.</source>
        <translation>刻刀补偿，单位毫米，0 到 1.5；0 或省略：关闭。</translation>
    </message>
    <message>
        <source>Closing overcut in millimetres, 0 to 3; 0 or absent: off.</source>
        <translation>闭合补偿，单位毫米，0 到 3；0 或省略：关闭。</translation>
    </message>
    <message>
        <source>Continuous-send count, 0 to 500, written as when sending with continuous send on.</source>
        <translation>连续发送次数，0 到 500，写法与开启连续发送时发送的相同。</translation>
    </message>
    <message>
        <source>Write the job to OUT instead of standard output.</source>
        <translation>把任务写入 OUT，而不是标准输出。</translation>
    </message>
    <message>
        <source>Write a job that reaches more than 10 mm beyond the page all the same.</source>
        <translation>即使任务超出页面 10 mm 以上，也照样写出。</translation>
    </message>
    <message>
        <source>Go on when a PLT file holds instructions the reader skips or misreads (relative moves, arcs, labels, decimals...).</source>
        <translation>PLT 文件含有读取时会跳过或误读的指令（相对移动、圆弧、标签、小数……）时仍继续。</translation>
    </message>
    <message>
        <source>no CUT.plt given</source>
        <translation>未给出 CUT.plt</translation>
    </message>
    <message>
        <source>exactly one CUT.plt expected</source>
        <translation>只能给出一个 CUT.plt</translation>
    </message>
    <message>
        <source>--page-size W,H is required</source>
        <translation>必须给出 --page-size W,H</translation>
    </message>
    <message>
        <source>--page-size takes two positive whole numbers W,H</source>
        <translation>--page-size 需要两个正整数 W,H</translation>
    </message>
    <message>
        <source>--marks takes whole-number pairs X,Y;X,Y;...</source>
        <translation>--marks 需要整数坐标对 X,Y;X,Y;...</translation>
    </message>
    <message>
        <source>%1 registration marks given; a registered cut takes at most four</source>
        <translation>给出了 %1 个套准标记；套准切割最多接受四个</translation>
    </message>
    <message>
        <source>--orientation and --crease need --marks (a registered cut)</source>
        <translation>--orientation 和 --crease 需要 --marks（套准切割）</translation>
    </message>
    <message>
        <source>--orientation takes 0, 1 or 2</source>
        <translation>--orientation 只接受 0、1 或 2</translation>
    </message>
    <message>
        <source>--knife-offset takes millimetres from 0 to 1.5</source>
        <translation>--knife-offset 需要 0 到 1.5 毫米</translation>
    </message>
    <message>
        <source>--close-offset takes millimetres from 0 to 3</source>
        <translation>--close-offset 需要 0 到 3 毫米</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 0 to 500</source>
        <translation>--copies 需要 0 到 500 的整数</translation>
    </message>
    <message>
        <source>--threads takes a whole number from 1 to 256</source>
        <translation>--threads 需要 1 到 256 的整数</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>crease</source>
        <translation>压痕</translation>
    </message>
    <message>
        <source>-o %1 names the %2 file; the job would replace its own input</source>
        <translation>-o %1 指向%2文件；任务会覆盖它自己的输入</translation>
    </message>
    <message>
        <source>Registration mark centres in plotter units, in any order, as X,Y;X,Y;... (at most four, spanning an area).</source>
        <translation>定位标记中心，单位为绘图仪单位，顺序不限，格式为 X,Y;X,Y;...（最多四个，须围成一个区域）。</translation>
    </message>
    <message>
        <source>Calibration correction: the cut moved X mm right and Y mm down, each from -5 to 5, after placement and before the compensation.</source>
        <translation>校准修正：切割向右移动 X 毫米、向下移动 Y 毫米，各为 -5 到 5，在定位之后、补偿之前应用。</translation>
    </message>
    <message>
        <source>Calibration correction: the cut scaled by SX across and SY down about the first mark (the page&apos;s corner for a blank cut), each from 0.95 to 1.05.</source>
        <translation>校准修正：绕第一个标记点（空白切割时为页面角）横向按 SX、纵向按 SY 缩放切割，各为 0.95 到 1.05。</translation>
    </message>
    <message>
        <source>--calibration takes millimetres X,Y, each from -5 to 5</source>
        <translation>--calibration 取毫米值 X,Y，各为 -5 到 5</translation>
    </message>
    <message>
        <source>--calibration-scale takes factors SX,SY, each from 0.95 to 1.05</source>
        <translation>--calibration-scale 取系数 SX,SY，各为 0.95 到 1.05</translation>
    </message>
    <message>
        <source>With --sort, cut every path that lies inside a closed path before it.</source>
        <translation>与 --sort 同用时，位于闭合路径内部的每条路径先于该闭合路径切割。</translation>
    </message>
    <message>
        <source>Cut a rectangle this many millimetres (up to 100) around all cut paths, last.</source>
        <translation>最后在所有切割路径外围切割一个相距这么多毫米（最多 100）的矩形。</translation>
    </message>
    <message>
        <source>With --weed-border, cut lines from the border to the sheet&apos;s edges between the rows.</source>
        <translation>与 --weed-border 同用时，在各行之间从边框到纸张边缘切割排废线。</translation>
    </message>
    <message>
        <source>--inside-first needs --sort</source>
        <translation>--inside-first 需要 --sort</translation>
    </message>
    <message>
        <source>--weed-border takes millimetres from 0 to 100</source>
        <translation>--weed-border 取 0 到 100 毫米</translation>
    </message>
    <message>
        <source>--weed-lines needs --weed-border</source>
        <translation>--weed-lines 需要 --weed-border</translation>
    </message>
    <message>
        <source>Threads that read, check, sort, compensate and write the paths, 1 to 256 (default: one per hardware thread). The job is the same for any number.</source>
        <translation>读取、检查、排序、补偿并写出路径的线程数，1 到 256（默认：每个硬件线程一个）。线程数不影响任务内容。</translation>
    </message>
</context>
<context>
    <name>CupsBackend</name>
    <message>
        <source>the job is larger than %1</source>
        <translation>作业大于 %1</translation>
    </message>
    <message>
        <source>the job is empty</source>
        <translation>作业为空</translation>
    </message>
    <message>
        <source>the job is not a cutter job: it does not begin with the job header SD;MD</source>
        <translation>该作业不是切割作业：它不以作业头 SD;MD 开头</translation>
    </message>
    <message>
        <source>the job is not a cutter job: byte 0x%1 at offset %2 is not text</source>
        <translation>该作业不是切割作业：偏移 %2 处的字节 0x%1 不是文本</translation>
    </message>
    <message>
        <source>sending to %1: %2 of %3 bytes (%4%)</source>
        <translation>正在发送至 %1：%2 / %3 字节（%4%）</translation>
    </message>
    <message>
        <source>sent %1 bytes to %2</source>
        <translation>已向 %2 发送 %1 字节</translation>
    </message>
    <message>
        <source>no cutter with id &quot;%1&quot; is attached; the job waits for it</source>
        <translation>没有连接 ID 为“%1”的切割机；作业等待它</translation>
    </message>
    <message>
        <source>cutter busy: another program is sending to %1; the job waits for it</source>
        <translation>切割机忙：另一个程序正在向 %1 发送数据；作业等待它</translation>
    </message>
    <message>
        <source>No permission to open the cutter %1: the printing system may not use it. Install the package&apos;s udev rule (/usr/lib/udev/rules.d/60-cutcompanion.rules), then unplug the cutter and plug it in again.</source>
        <translation>无权打开切割机 %1：打印系统不能使用它。请安装软件包的 udev 规则（/usr/lib/udev/rules.d/60-cutcompanion.rules），然后拔下切割机再重新插上。</translation>
    </message>
    <message>
        <source>cutter stopped accepting data after %1 of %2 bytes (it took nothing for %3 s)</source>
        <translation>切割机在接收 %1/%2 字节后停止接收数据（%3 秒内没有接收任何数据）</translation>
    </message>
    <message>
        <source>stopped: %1 of %2 bytes went to %3</source>
        <translation>已停止：已向 %3 发送 %1 / %2 字节</translation>
    </message>
    <message>
        <source>transfer to %1 failed after %2 of %3 bytes: %4</source>
        <translation>向 %1 传输 %2 / %3 字节后失败：%4</translation>
    </message>
    <message>
        <source>the device URI &quot;%1&quot; names no cutter (cutcompanion://ID)</source>
        <translation>设备 URI“%1”没有指明切割机（cutcompanion://ID）</translation>
    </message>
    <message>
        <source>cannot read the job: %1</source>
        <translation>无法读取作业：%1</translation>
    </message>
    <message>
        <source>stall-timeout takes a whole number of seconds from 1 to 86400</source>
        <translation>stall-timeout 需要 1 到 86400 之间的整数秒</translation>
    </message>
    <message>
        <source>Usage: cutcompanion job-id user title copies options [file]
</source>
        <translation>用法：cutcompanion 作业ID 用户 标题 份数 选项 [文件]
</translation>
    </message>
</context>
<context>
    <name>CupsPrinter</name>
    <message>
        <source>No printer was chosen.</source>
        <translation>未选择打印机。</translation>
    </message>
    <message>
        <source>The print server %1 cannot be reached.</source>
        <translation>无法连接打印服务器 %1。</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2.</source>
        <translation>打印机 %1 未接受任务：%2。</translation>
    </message>
    <message>
        <source>The print server %1 did not answer within %2 s.</source>
        <translation>打印服务器 %1 在 %2 秒内没有应答。</translation>
    </message>
</context>
<context>
    <name>CupsQueue</name>
    <message>
        <source>the print server %1 cannot be reached</source>
        <translation>无法连接打印服务器 %1</translation>
    </message>
    <message>
        <source>the print server refuses: %1 (run it as root or as a member of the group lpadmin)</source>
        <translation>打印服务器拒绝：%1（请以 root 或 lpadmin 组成员身份运行）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a queue: use up to 127 characters without blanks, &apos;/&apos;, &apos;\&apos;, &apos;?&apos;, quotes or &apos;#&apos;</source>
        <translation>“%1”不能作为队列名：最多使用 127 个字符，不含空白、&apos;/&apos;、&apos;\&apos;、&apos;?&apos;、引号或 &apos;#&apos;</translation>
    </message>
    <message>
        <source>cannot add the queue %1: %2</source>
        <translation>无法添加队列 %1：%2</translation>
    </message>
    <message>
        <source>there is no cutter queue %1</source>
        <translation>没有切割机队列 %1</translation>
    </message>
    <message>
        <source>cannot remove the queue %1: %2</source>
        <translation>无法删除队列 %1：%2</translation>
    </message>
    <message>
        <source>there is no queue %1</source>
        <translation>没有队列 %1</translation>
    </message>
    <message>
        <source>the queue %1 cannot be asked: %2</source>
        <translation>无法查询队列 %1：%2</translation>
    </message>
    <message>
        <source>the queue %1 did not take the job: %2</source>
        <translation>队列 %1 没有接收作业：%2</translation>
    </message>
</context>
<context>
    <name>Cutjob</name>
    <message>
        <source>cutjob: no command given
</source>
        <translation>cutjob：未给出命令
</translation>
    </message>
    <message>
        <source>cutjob: unknown command
</source>
        <translation>cutjob：未知命令
</translation>
    </message>
    <message>
        <source>cutjob: not enough memory for this job
</source>
        <translation>cutjob：内存不足，无法处理此任务
</translation>
    </message>
    <message>
        <source>cutjob: the drawing commands cannot be run: %1
</source>
        <translation>cutjob：无法运行绘图命令：%1
</translation>
    </message>
    <message>
        <source>Usage: cutjob &lt;command&gt; [options]

Commands:
  marks     draw the registration marks, the orientation mark and the guide outline
  cut-layer make the cut layer, or trace the contours around the artwork into it
  print     make the production layers non-printing, then publish a PDF or print
  save      compose the cutter job of a drawing and write it to a file
  send      send the cutter job of a drawing, or a job file, to a cutter
  convert   turn PLT files exported by the drawing program into a cutter job
  devices   list the instance ids of the attached cutters
  calibration-sheet  write a calibration sheet: marks, targets, a square cut around each
  calibrate show or set the calibration correction that every job applies
  queue     add, remove or list the cutters&apos; CUPS queues
  history   list the jobs saved or sent, send one again or resume a stopped one

marks, cut-layer, print, save and send DOC.svg do what the window&apos;s buttons do, with
the window&apos;s settings, and write the drawing back.
Run &apos;cutjob &lt;command&gt; --help&apos; for the options of a command.
</source>
        <translation>用法：cutjob &lt;命令&gt; [选项]

命令：
  marks     绘制套准标记点、方向标记和辅助轮廓
  cut-layer 建立切割层，或沿图稿描出轮廓放入其中
  print     使生产图层不打印，然后发布 PDF 或打印
  save      生成图纸的切割作业并写入文件
  send      把图纸的切割作业或作业文件发送到切割机
  convert   把绘图程序导出的 PLT 文件转换为切割作业
  devices   列出已连接切割机的实例 ID
  calibration-sheet  写入校准页：标记点、靶标，以及每个靶标周围要切的方框
  calibrate 显示或设置每个作业应用的校准修正
  queue     添加、删除或列出切割机的 CUPS 队列
  history   列出已保存或已发送的作业，重新发送或续切已停止的作业

marks、cut-layer、print、save 和 send DOC.svg 按窗口的设置执行与窗口按钮相同的操作，
并把图纸写回。
运行 &apos;cutjob &lt;命令&gt; --help&apos; 查看某个命令的选项。
</translation>
    </message>
</context>
<context>
    <name>CutterListMenu</name>
    <message>
        <source>No cutter attached</source>
        <translation>未连接切割机</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>CutterQueues</name>
    <message>
        <source>the print server no longer answers about the job</source>
        <translation>打印服务器不再回应该作业的状态</translation>
    </message>
</context>
<context>
    <name>DevicesCommand</name>
    <message>
        <source>List the instance ids of the attached cutters, one per line.</source>
        <translation>列出已连接切割机的实例 ID，每行一个。</translation>
    </message>
    <message>
        <source>takes no arguments</source>
        <translation>不接受参数</translation>
    </message>
    <message>
        <source>no cutter attached</source>
        <translation>未连接切割机</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>The drawing; it is written back changed.</source>
        <translation>图稿；改动后写回。</translation>
    </message>
    <message>
        <source>Read the settings from FILE instead of the window&apos;s config.ini (%1).</source>
        <translation>从 FILE 读取设置，而不是窗口的 config.ini（%1）。</translation>
    </message>
    <message>
        <source>no DOC.svg given</source>
        <translation>未给出 DOC.svg</translation>
    </message>
    <message>
        <source>exactly one DOC.svg expected</source>
        <translation>只能给出一个 DOC.svg</translation>
    </message>
    <message>
        <source>cannot read the settings file %1</source>
        <translation>无法读取设置文件 %1</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 和 --%2 不能同时使用</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>--%1 takes millimetres from %2</source>
        <translation>--%1 需要 %2 毫米</translation>
    </message>
    <message>
        <source>--%1 takes millimetres from %2, or 0 for none</source>
        <translation>--%1 需要 %2 毫米，或 0 表示不用</translation>
    </message>
    <message>
        <source>Blank cut: the page without marks, placed by its size.</source>
        <translation>空白切割：页面不带标记，按其尺寸定位。</translation>
    </message>
    <message>
        <source>Registered cut, placed by the first registration mark.</source>
        <translation>套准切割，按第一个套准标记定位。</translation>
    </message>
    <message>
        <source>Sort the cut paths in rows.</source>
        <translation>把切割路径按行排序。</translation>
    </message>
    <message>
        <source>Keep the cut paths in the drawing&apos;s order.</source>
        <translation>保持切割路径在图稿中的顺序。</translation>
    </message>
    <message>
        <source>Knife offset in millimetres, %1; 0: off.</source>
        <translation>刻刀补偿，单位毫米，%1；0：关闭。</translation>
    </message>
    <message>
        <source>Closing overcut in millimetres, %1; 0: off.</source>
        <translation>闭合补偿，单位毫米，%1；0：关闭。</translation>
    </message>
    <message>
        <source>Cut a job that reaches more than 10 mm beyond the page all the same.</source>
        <translation>即使任务超出页面 10 mm 以上，也照样切割。</translation>
    </message>
    <message>
        <source>Go on when the exported PLT holds instructions the reader skips.</source>
        <translation>导出的 PLT 含有读取时会跳过的指令时仍继续。</translation>
    </message>
    <message>
        <source>no folder for the export: %1</source>
        <translation>没有用于导出的文件夹：%1</translation>
    </message>
    <message>
        <source>Draw the registration marks, the orientation mark and the guide outline on the page, each on its layer, as the window&apos;s Registration marks button does. The margins are those of the layout; the options below change them.</source>
        <translation>在页面上绘制套准标记、方向标记和辅助轮廓，各在自己的图层上，与窗口的“添加套准标记”按钮相同。边距取自标记布局；下面的选项可以改变它们。</translation>
    </message>
    <message>
        <source>Orientation mark in the row of the top marks, 8.5 mm margins.</source>
        <translation>方向标记在顶部标记的同一行，边距 8.5 mm。</translation>
    </message>
    <message>
        <source>Orientation mark below the top-right mark, 22.5 mm top and 38.5 mm bottom margin.</source>
        <translation>方向标记在右上角标记下方，上边距 22.5 mm，下边距 38.5 mm。</translation>
    </message>
    <message>
        <source>Top margin, %1 mm.</source>
        <translation>上边距，%1 mm。</translation>
    </message>
    <message>
        <source>Bottom margin, %1 mm.</source>
        <translation>下边距，%1 mm。</translation>
    </message>
    <message>
        <source>Left margin, %1 mm.</source>
        <translation>左边距，%1 mm。</translation>
    </message>
    <message>
        <source>Right margin, %1 mm.</source>
        <translation>右边距，%1 mm。</translation>
    </message>
    <message>
        <source>Width of a mark, %1 mm.</source>
        <translation>标记宽度，%1 mm。</translation>
    </message>
    <message>
        <source>Height of a mark, %1 mm.</source>
        <translation>标记高度，%1 mm。</translation>
    </message>
    <message>
        <source>Stroke width of the marks, %1 mm.</source>
        <translation>标记线条粗细，%1 mm。</translation>
    </message>
    <message>
        <source>Make the cut layer, as the window&apos;s Cut layer button does: empty for cut lines drawn by hand, or with --trace filled with the contours traced around the artwork.</source>
        <translation>建立切割层，与窗口的切割层按钮相同：空的切割层供手绘切割线，或者用 --trace 放入沿图稿描出的轮廓。</translation>
    </message>
    <message>
        <source>Trace the contours around all artwork into the cut layer, replacing what it held.</source>
        <translation>沿全部图稿描出轮廓放入切割层，替换其中原有的内容。</translation>
    </message>
    <message>
        <source>Only make sure the cut layer exists.</source>
        <translation>只确保切割层存在。</translation>
    </message>
    <message>
        <source>Make the guide, crease and cut layers non-printing and every other layer printing, as the window&apos;s print button does, then publish the page as PDF or print it.</source>
        <translation>使辅助层、压痕层和切割层不打印，其他图层都打印，与窗口的打印按钮相同，然后把页面发布为 PDF 或打印出来。</translation>
    </message>
    <message>
        <source>Publish the page to OUT.pdf.</source>
        <translation>把页面发布到 OUT.pdf。</translation>
    </message>
    <message>
        <source>Print the page on the printer NAME (a CUPS queue).</source>
        <translation>在打印机 NAME（一个 CUPS 队列）上打印页面。</translation>
    </message>
    <message>
        <source>takes either --pdf OUT.pdf or --printer NAME</source>
        <translation>只接受 --pdf OUT.pdf 或 --printer NAME 之一</translation>
    </message>
    <message>
        <source>--pdf and --printer need a name</source>
        <translation>--pdf 和 --printer 需要一个名称</translation>
    </message>
    <message>
        <source>--pdf %1 names the drawing itself</source>
        <translation>--pdf %1 指向图稿本身</translation>
    </message>
    <message>
        <source>no printer named %1</source>
        <translation>没有名为 %1 的打印机</translation>
    </message>
    <message>
        <source>Compose the cutter job of the page as the window&apos;s Save job button does and write it exactly, with no line end, to JOB.plt (DOC.plt beside the drawing without -o). A saved job never carries the continuous-send count.</source>
        <translation>与窗口的保存按钮一样生成页面的切割任务，并按原样（末尾不加换行）写入 JOB.plt（不带 -o 时为图稿旁边的 DOC.plt）。保存的任务从不带连续发送次数。</translation>
    </message>
    <message>
        <source>Write the job to JOB.plt.</source>
        <translation>把任务写入 JOB.plt。</translation>
    </message>
    <message>
        <source>Replace a job file that exists.</source>
        <translation>替换已存在的任务文件。</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o 需要一个文件名</translation>
    </message>
    <message>
        <source>-o %1 names the drawing itself</source>
        <translation>-o %1 指向图稿本身</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 已存在；--force 可替换它</translation>
    </message>
    <message>
        <source>Continuous send with this count, 0 to %1.</source>
        <translation>以此次数连续发送，0 到 %1。</translation>
    </message>
    <message>
        <source>No continuous-send count.</source>
        <translation>不带连续发送次数。</translation>
    </message>
    <message>
        <source>--copies and --no-copies exclude each other</source>
        <translation>--copies 和 --no-copies 不能同时使用</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 0 to %1</source>
        <translation>--copies 需要 0 到 %1 的整数</translation>
    </message>
    <message>
        <source>Look up images linked by a relative name in DIR instead of the drawing&apos;s folder.</source>
        <translation>在 DIR 中而不是绘图所在文件夹中查找以相对路径链接的图像。</translation>
    </message>
    <message>
        <source>--base-folder names no folder: %1</source>
        <translation>--base-folder 指定的不是文件夹：%1</translation>
    </message>
    <message>
        <source>When another program is changing the drawing, fail at once (exit 5) instead of waiting until it has finished.</source>
        <translation>当另一个程序正在修改绘图时，立即失败（退出码 5），而不是等待其完成。</translation>
    </message>
    <message>
        <source>waiting for %1: another program is changing it</source>
        <translation>等待 %1：另一个程序正在修改它</translation>
    </message>
    <message>
        <source>%1 is in use: another program is changing it</source>
        <translation>%1 正在使用中：另一个程序正在修改它</translation>
    </message>
    <message>
        <source>%1 cannot be locked: %2</source>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; a job is not written through it</source>
        <translation>%1 是一个符号链接；任务不会经由它写入</translation>
    </message>
    <message>
        <source>Write a cutter job to a cutter and wait until it is sent; Ctrl-C stops the transfer.
cutjob send [options] JOB.plt sends a cutter job text byte for byte (--device, --timeout and --no-wait apply); cutjob send --raw FILE sends any plain file&apos;s bytes.
cutjob send [options] DOC.svg first composes the job of the drawing as the window&apos;s send does, with the continuous-send count when the settings or --copies ask for it; --no-wait then also fails at once (exit 5) when another program is changing the drawing.</source>
        <translation>把切割任务写入切割机，并等到发送完毕；按 Ctrl-C 停止传输。
cutjob send [选项] JOB.plt 逐字节发送切割任务文本（适用 --device、--timeout 和 --no-wait）；cutjob send --raw FILE 发送任意普通文件的字节。
cutjob send [选项] DOC.svg 先像窗口的发送那样生成图稿的切割任务，设置或 --copies 要求时带上连续发送次数；此时 --no-wait 在另一个程序正在修改图稿时也立即失败（退出码 5）。</translation>
    </message>
    <message>
        <source>Calibration correction: move the cut this far right, in millimetres, %1.</source>
        <translation>校准修正：把切割向右移动此距离，单位毫米，%1。</translation>
    </message>
    <message>
        <source>Calibration correction: move the cut this far down, in millimetres, %1.</source>
        <translation>校准修正：把切割向下移动此距离，单位毫米，%1。</translation>
    </message>
    <message>
        <source>Calibration correction: scale the cut across by this factor, from %1 to %2.</source>
        <translation>校准修正：按此系数横向缩放切割，%1 到 %2。</translation>
    </message>
    <message>
        <source>Calibration correction: scale the cut down the sheet by this factor, from %1 to %2.</source>
        <translation>校准修正：按此系数沿纸张纵向缩放切割，%1 到 %2。</translation>
    </message>
    <message>
        <source>No calibration correction, whatever the settings hold.</source>
        <translation>不论设置如何，都不做校准修正。</translation>
    </message>
    <message>
        <source>--%1 takes a factor from %2 to %3</source>
        <translation>--%1 取 %2 到 %3 之间的系数</translation>
    </message>
    <message>
        <source>Write a calibration sheet to DOC.svg: the registration marks of the settings (the options below change them), five targets with rulers and the cut layer with a square around each. Print it, cut it (cutjob save or send), read at each target where the cut edge crosses the rulers, and enter the opposite of the mean as the correction (cutjob calibrate).</source>
        <translation>把校准页写入 DOC.svg：按设置绘制的套准标记点（下面的选项可更改），五个带标尺的靶标，以及在每个靶标周围含一个方框的切割层。打印并切割（cutjob save 或 send），在每个靶标处读取切割边与标尺相交的位置，并把平均值的相反数作为修正输入（cutjob calibrate）。</translation>
    </message>
    <message>
        <source>Replace a file that exists.</source>
        <translation>替换已存在的文件。</translation>
    </message>
    <message>
        <source>%1 is no plain file; no sheet is written there</source>
        <translation>%1 不是普通文件；不会在那里写入校准页</translation>
    </message>
    <message>
        <source>Trace the contours this far outside the printed edge, in millimetres, %1 (negative: inside it, the print bleeding past the cut); 0: on the edge.</source>
        <translation>在印刷边缘外侧按此距离描出轮廓，单位毫米，%1（负值：在其内侧，印刷超出切割线）；0：在边缘上。</translation>
    </message>
    <message>
        <source>the job was not kept in the history: %1</source>
        <translation>作业未保存到历史记录：%1</translation>
    </message>
</context>
<context>
    <name>DrawingLock</name>
    <message>
        <source>No lock can be made in %1: %2.</source>
        <translation>无法在 %1 中创建锁：%2。</translation>
    </message>
    <message>
        <source>%1 is not a folder private to this user.</source>
        <translation>%1 不是此用户私有的文件夹。</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>无法使用锁文件 %1：%2。</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>No job in the history.</source>
        <translation>历史记录中没有作业。</translation>
    </message>
    <message>
        <source>List the jobs kept in the data folder, the newest first, or send one again.
cutjob history [list]: the jobs, numbered.
cutjob history send N: send job N again.
cutjob history resume N: send a stopped or failed job N from the first path the cutter did not get whole.</source>
        <translation>列出数据文件夹中保存的作业（最新的在前），或再次发送其中之一。
cutjob history [list]：带编号的作业列表。
cutjob history send N：再次发送作业 N。
cutjob history resume N：从切割机未完整收到的第一条路径起发送已停止或失败的作业 N。</translation>
    </message>
    <message>
        <source>What to do.</source>
        <translation>要执行的操作。</translation>
    </message>
    <message>
        <source>The job&apos;s number in the list.</source>
        <translation>作业在列表中的编号。</translation>
    </message>
    <message>
        <source>takes list, send N or resume N</source>
        <translation>接受 list、send N 或 resume N</translation>
    </message>
    <message>
        <source>no job %1 in the history, which holds %2</source>
        <translation>历史记录中没有作业 %1（共有 %2 个）</translation>
    </message>
    <message>
        <source>the text of job %1 cannot be read</source>
        <translation>无法读取作业 %1 的内容</translation>
    </message>
    <message>
        <source>job %1 was %2: nothing to resume</source>
        <translation>作业 %1 为“%2”：没有可继续的内容</translation>
    </message>
    <message>
        <source>job %1 has no path left to cut</source>
        <translation>作业 %1 没有剩余可切割的路径</translation>
    </message>
    <message>
        <source>cutjob history: resuming job %1 from path %2 of %3</source>
        <translation>cutjob history：从第 %2 条路径（共 %3 条）继续作业 %1</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>sending (not known how it ended)</source>
        <translation>发送中（未知结果）</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>stopped after path %1 of %2</source>
        <translation>在第 %1 条路径（共 %2 条）后停止</translation>
    </message>
    <message>
        <source>failed after path %1 of %2</source>
        <translation>在第 %1 条路径（共 %2 条）后失败</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, %1 copies</source>
        <translation>，%1 份</translation>
    </message>
    <message>
        <source>, %1 m pen-up travel</source>
        <translation>，抬刀移动 %1 米</translation>
    </message>
    <message>
        <source>, about %1 s</source>
        <translation>，约 %1 秒</translation>
    </message>
</context>
<context>
    <name>HostPrintSettings</name>
    <message>
        <source>Printing needs the program&apos;s window system.</source>
        <translation>打印需要程序的窗口系统。</translation>
    </message>
    <message>
        <source>No file was chosen to print to.</source>
        <translation>未选择要打印到的文件。</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>It is not a plain file (a pipe or a device, for instance).</source>
        <translation>这不是普通文件（例如是管道或设备）。</translation>
    </message>
    <message>
        <source>It is larger than %1.</source>
        <translation>文件大于 %1。</translation>
    </message>
</context>
<context>
    <name>JobHistory</name>
    <message numerus="yes">
        <source>%n path, %1 m</source>
        <translation>
            <numerusform>%n 条路径，%1 米</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n paths, %1 m</source>
        <translation>
            <numerusform>%n 条路径，%1 米</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The job is no longer in the history.</source>
        <translation>该作业已不在历史记录中。</translation>
    </message>
</context>
<context>
    <name>JobHistoryDialog</name>
    <message>
        <source>Job history</source>
        <translation>作业历史</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>再次发送</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Send a stopped or failed job from the first path the cutter did not get whole.</source>
        <translation>从切割机未完整收到的第一条路径起发送已停止或失败的作业。</translation>
    </message>
    <message>
        <source>No job in the history.</source>
        <translation>历史记录中没有作业。</translation>
    </message>
</context>
<context>
    <name>MessagesDialog</name>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No messages since the window opened.</source>
        <translation>窗口打开以来还没有消息。</translation>
    </message>
</context>
<context>
    <name>PdfPublisher</name>
    <message>
        <source>No file name was given.</source>
        <translation>未给出文件名。</translation>
    </message>
    <message>
        <source>A PDF with a password or encryption cannot be written here.</source>
        <translation>这里无法写出带密码或加密的 PDF。</translation>
    </message>
</context>
<context>
    <name>PluginMW</name>
    <message>
        <source>添加套准标记</source>
        <translation>添加套准标记</translation>
    </message>
    <message>
        <source>建立切割边界层</source>
        <translation>建立切割边界层</translation>
    </message>
    <message>
        <source>设置中心</source>
        <translation>设置中心</translation>
    </message>
    <message>
        <source>保存为*.plt文件</source>
        <translation>保存为*.plt文件</translation>
    </message>
    <message>
        <source>调整层以打印</source>
        <translation>调整层以打印</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>发送至机器</source>
        <translation>发送至机器</translation>
    </message>
    <message>
        <source>顶部:</source>
        <translation>顶部:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>横向标记点</source>
        <translation>横向标记点</translation>
    </message>
    <message>
        <source>空白切割</source>
        <translation>空白切割</translation>
    </message>
    <message>
        <source>左边:</source>
        <translation>左边:</translation>
    </message>
    <message>
        <source>右边:</source>
        <translation>右边:</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>宽:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>粗:</source>
        <translation>粗:</translation>
    </message>
    <message>
        <source>底部:</source>
        <translation>底部:</translation>
    </message>
    <message>
        <source>CorelDraw:</source>
        <translation>CorelDraw:</translation>
    </message>
    <message>
        <source>刻刀补偿:</source>
        <translation>刻刀补偿:</translation>
    </message>
    <message>
        <source>闭合补偿:</source>
        <translation>闭合补偿:</translation>
    </message>
    <message>
        <source>自动排序</source>
        <translation>自动排序</translation>
    </message>
    <message>
        <source>连续发送:</source>
        <translation>连续发送:</translation>
    </message>
    <message>
        <source>添加切割层时创建切割边界</source>
        <translation>添加切割层时创建切割边界</translation>
    </message>
    <message>
        <source>调整打印时保存PDF文件</source>
        <translation>调整打印时保存PDF文件</translation>
    </message>
    <message>
        <source>cutcompanion %1

Registration marks, cut layers and cutter jobs for print-and-cut work.
No licence has been granted for cutcompanion itself yet.

Libraries used:
%2</source>
        <translation>cutcompanion %1

为印刷后切割制作套准标记、切割层和切割任务。
cutcompanion 本身尚未授予任何许可。

使用的库：
%2</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>请确认CorelDraw安装并选择正确的CorelDraw版本...</source>
        <translation>请确认CorelDraw安装并选择正确的CorelDraw版本...</translation>
    </message>
    <message>
        <source>There is not enough memory for this command; nothing more was done.</source>
        <translation>内存不足，无法完成此命令；没有再做其他操作。</translation>
    </message>
    <message>
        <source>SavePDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All File(*.*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1.</source>
        <translation>无法将 PDF 写入 %1。</translation>
    </message>
    <message>
        <source>SavePlt</source>
        <translation>保存切割任务</translation>
    </message>
    <message>
        <source>HPGL File(*.plt);;All File(*.*)</source>
        <translation>切割任务 (*.plt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The job could not be saved to %1. %2</source>
        <translation>无法将任务保存到 %1。%2</translation>
    </message>
    <message>
        <source>Ensure the effect what you see is what you want.</source>
        <translation>请确认预览中的效果正是您想要的。</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to start, or</source>
        <translation>点击“确定”开始切割，或</translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to adjust the parameters.</source>
        <translation>点击“取消”调整参数。</translation>
    </message>
    <message>
        <source>Closing the window stops sending: the cutter gets part of the job.</source>
        <translation>关闭窗口会停止发送：切割机只会收到部分任务。</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>停止并关闭</translation>
    </message>
    <message>
        <source>Keep sending</source>
        <translation>继续发送</translation>
    </message>
    <message>
        <source>%1 — cutcompanion</source>
        <translation>%1 — cutcompanion</translation>
    </message>
    <message>
        <source>Document: %1
Jobs go to the cutter chosen here.</source>
        <translation>文档：%1
任务发送到这里选择的切割机。</translation>
    </message>
    <message>
        <source>Documents cannot be opened from this window.</source>
        <translation>无法从此窗口打开文档。</translation>
    </message>
    <message>
        <source>Open drawing</source>
        <translation>打开图稿</translation>
    </message>
    <message>
        <source>About cutcompanion</source>
        <translation>关于 cutcompanion</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Open data folder</source>
        <translation>打开数据文件夹</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>跟随系统（%1）</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>绘图程序:</translation>
    </message>
    <message>
        <source>Distance of the registration marks from the top edge of the page; the mark layout sets it.</source>
        <translation>套准标记到页面上边缘的距离，由标记布局决定。</translation>
    </message>
    <message>
        <source>Distance of the registration marks from the left edge of the page; the mark layout sets it.</source>
        <translation>套准标记到页面左边缘的距离，由标记布局决定。</translation>
    </message>
    <message>
        <source>Distance of the registration marks from the right edge of the page; the mark layout sets it.</source>
        <translation>套准标记到页面右边缘的距离，由标记布局决定。</translation>
    </message>
    <message>
        <source>Distance of the registration marks from the bottom edge of the page; the mark layout sets it.</source>
        <translation>套准标记到页面下边缘的距离，由标记布局决定。</translation>
    </message>
    <message>
        <source>Width of a registration cross</source>
        <translation>套准十字标记的宽度</translation>
    </message>
    <message>
        <source>Height of a registration cross</source>
        <translation>套准十字标记的高度</translation>
    </message>
    <message>
        <source>Line weight of a registration cross</source>
        <translation>套准十字标记的线条粗细</translation>
    </message>
    <message>
        <source>Horizontal mark layout: the orientation mark goes to the left of the top-right cross and all four margins are 8.5 mm. Unchecked, it goes below that cross, with 22.5 mm at the top and 38.5 mm at the bottom.</source>
        <translation>横向标记布局：方向标记位于右上角十字标记的左侧，四边边距均为 8.5 mm。不勾选时，方向标记位于该十字标记下方，上边距 22.5 mm，下边距 38.5 mm。</translation>
    </message>
    <message>
        <source>Cut the page without registration marks, placed by the page size alone.</source>
        <translation>不用套准标记切割页面，只按页面尺寸定位。</translation>
    </message>
    <message>
        <source>Knife offset: the tip of a drag knife trails a little behind the centre of its holder. Each cut line is carried on by this distance and the blade is swung round every corner, so that corners come out sharp. Use the offset given for your blade, in millimetres.</source>
        <translation>刻刀补偿：拖刀的刀尖略落后于刀座中心。每条切割线会多走这段距离，刀片在每个拐角处转过去，使拐角切得清晰锐利。请填写刀片给定的偏移量，单位为毫米。</translation>
    </message>
    <message>
        <source>Closing overcut: each closed shape is cut this far past its starting point, so that the cut meets itself and the piece comes out cleanly. In millimetres.</source>
        <translation>闭合补偿：每个闭合图形越过起点多切这段距离，使切口首尾相接，切下的部分能干净地取出。单位为毫米。</translation>
    </message>
    <message>
        <source>Cut the shapes row by row from the top of the sheet, each row the other way round, so that the knife travels less between them.</source>
        <translation>从页面顶部起逐行切割图形，相邻两行方向相反，以减少刀具在图形之间的空走。</translation>
    </message>
    <message>
        <source>Continuous sending: the job sent to the cutter carries this count, for cutters that cut the same job on that many sheets in a row. Saved .plt files never carry it.</source>
        <translation>连续发送：发送到切割机的任务带上此数量，供能在这么多张纸上连续切割同一任务的切割机使用。保存的 .plt 文件从不带此数量。</translation>
    </message>
    <message>
        <source>The cut layer button also traces a cut line around all the artwork.</source>
        <translation>切割层按钮同时沿全部图稿描出一条切割线。</translation>
    </message>
    <message>
        <source>The print button saves the page as a PDF file instead of opening the print dialog.</source>
        <translation>打印按钮把页面保存为 PDF 文件，而不是打开打印对话框。</translation>
    </message>
    <message>
        <source>Stop sending</source>
        <translation>停止发送</translation>
    </message>
    <message>
        <source>Stop sending to %1?</source>
        <translation>停止向 %1 发送吗？</translation>
    </message>
    <message>
        <source>Stop it, or queue a new job after it?</source>
        <translation>停止它，还是在它之后排队一个新任务？</translation>
    </message>
    <message>
        <source>Queue new job</source>
        <translation>排队新任务</translation>
    </message>
    <message>
        <source>Stop it, or send a new job to %1?</source>
        <translation>停止它，还是向 %1 发送一个新任务？</translation>
    </message>
    <message>
        <source>Send new job</source>
        <translation>发送新任务</translation>
    </message>
    <message>
        <source>Click to stop it or to queue another job.</source>
        <translation>点击可停止发送，或排队另一个任务。</translation>
    </message>
    <message>
        <source>Tracing the cut boundary…</source>
        <translation>正在描出切割边界…</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>正在打开 %1…</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg *.svgz);;All files (*)</source>
        <translation>SVG 图稿 (*.svg *.svgz);;所有文件 (*)</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Drawing program: embedded SVG host</source>
        <translation>绘图程序：内嵌 SVG 宿主</translation>
    </message>
    <message>
        <source>The program&apos;s own drawing host opens and saves the SVG file and carries out the commands here. The drawing program version in the settings is kept as it is.</source>
        <translation>本程序内置的绘图宿主负责打开和保存 SVG 文件，并在此执行各项命令。设置中的绘图程序版本保持不变。</translation>
    </message>
    <message>
        <source>Ready to cut?</source>
        <translation>准备好切割了吗？</translation>
    </message>
    <message>
        <source>The calibration correction could not be written to %1</source>
        <translation>无法把校准修正写入 %1</translation>
    </message>
    <message>
        <source>No calibration correction</source>
        <translation>无校准修正</translation>
    </message>
    <message>
        <source>Calibration sheet</source>
        <translation>校准页</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 图纸 (*.svg)</translation>
    </message>
    <message>
        <source>Calibration…</source>
        <translation>校准…</translation>
    </message>
    <message>
        <source>Contour offset of the traced cut line, in millimetres: positive leaves a white border around each sticker, negative cuts inside the print so that it bleeds past the cut. Stickers that an outward offset makes touch become one; parts thinner than twice an inward offset are dropped, and the status line counts them.</source>
        <translation>描出的切割线的轮廓偏移（毫米）：正值在每个贴纸周围留出白边，负值在印刷内侧切割，使印刷超出切割线。向外偏移后相接的贴纸合并为一个；比向内偏移两倍还细的部分被舍弃，状态栏会给出数量。</translation>
    </message>
    <message>
        <source>轮廓偏移：</source>
        <translation>轮廓偏移：</translation>
    </message>
    <message>
        <source>The job was not kept in the history: %1</source>
        <translation>作业未保存到历史记录：%1</translation>
    </message>
    <message>
        <source>The job is no longer in the history.</source>
        <translation>该作业已不在历史记录中。</translation>
    </message>
    <message>
        <source>The job has no path left to cut.</source>
        <translation>该作业没有剩余可切割的路径。</translation>
    </message>
    <message>
        <source>From path %1 of %2: the paths before it were cut.</source>
        <translation>从第 %1 条路径（共 %2 条）开始：之前的路径已切割。</translation>
    </message>
    <message>
        <source>Job history</source>
        <translation>作业历史</translation>
    </message>
    <message>
        <source>With automatic ordering, every shape that lies inside another (a hole, a letter&apos;s counter, a sticker in a frame) is cut before the one around it, so that nothing shifts before its inside is cut.</source>
        <translation>自动排序时，位于另一图形内部的每个图形（孔、字母的内部、框内的贴纸）都先于其外围图形切割，以免内部切割前材料移位。</translation>
    </message>
    <message>
        <source>内部优先</source>
        <translation>内部优先</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>QPaintWidget</name>
    <message>
        <source>Drag to move the job; turn the mouse wheel to zoom about the pointer.</source>
        <translation>拖动可移动任务；转动鼠标滚轮可围绕指针缩放。</translation>
    </message>
    <message>
        <source>Direction X:</source>
        <translation>X 方向：</translation>
    </message>
    <message>
        <source>Direction Y:</source>
        <translation>Y 方向：</translation>
    </message>
    <message>
        <source>knife →</source>
        <translation>刀头 →</translation>
    </message>
    <message>
        <source>sheet feed →</source>
        <translation>送纸方向 →</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 毫米</translation>
    </message>
    <message>
        <source>origin: the first mark</source>
        <translation>原点：第一个标记点</translation>
    </message>
    <message>
        <source>origin: the page&apos;s top left corner</source>
        <translation>原点：页面左上角</translation>
    </message>
    <message>
        <source>%1 × %2 mm, %3 m of cut</source>
        <translation>%1 × %2 毫米，切割 %3 米</translation>
    </message>
    <message numerus="yes">
        <source>%n path</source>
        <translation>
            <numerusform>%n 条路径</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n paths</source>
        <translation>
            <numerusform>%n 条路径</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 m pen-up travel</source>
        <translation>抬刀移动 %1 米</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>约 %1</translation>
    </message>
</context>
<context>
    <name>QueueCommand</name>
    <message>
        <source>Add a raw CUPS queue for a cutter: jobs sent to it reach the cutter byte for byte, one after the other.</source>
        <translation>为切割机添加一个原始 CUPS 队列：发送到该队列的作业逐字节、依次到达切割机。</translation>
    </message>
    <message>
        <source>The instance id of the cutter (see &apos;cutjob devices&apos;); without it the first cutter attached.</source>
        <translation>切割机的实例 ID（见 &apos;cutjob devices&apos;）；不指定时为第一台已连接的切割机。</translation>
    </message>
    <message>
        <source>The queue&apos;s name (default: cutter-ID).</source>
        <translation>队列名称（默认：cutter-ID）。</translation>
    </message>
    <message>
        <source>Share the queue: other machines reach it as ipp://HOST/printers/NAME.</source>
        <translation>共享队列：其他计算机通过 ipp://HOST/printers/NAME 访问它。</translation>
    </message>
    <message>
        <source>queue add takes no file</source>
        <translation>queue add 不接受文件</translation>
    </message>
    <message>
        <source>--device needs an instance id</source>
        <translation>--device 需要一个实例 ID</translation>
    </message>
    <message>
        <source>no cutter attached: plug it in or name it with --device</source>
        <translation>未连接切割机：请插上切割机或用 --device 指定</translation>
    </message>
    <message>
        <source>queue %1 added for the cutter %2</source>
        <translation>已为切割机 %2 添加队列 %1</translation>
    </message>
    <message>
        <source>queue %1 added for the cutter %2, shared as ipp://%3/printers/%1</source>
        <translation>已为切割机 %2 添加队列 %1，共享为 ipp://%3/printers/%1</translation>
    </message>
    <message>
        <source>the print server shares no queues yet: run &apos;cupsctl --share-printers&apos; for other machines to reach it</source>
        <translation>打印服务器尚未共享任何队列：请运行 &apos;cupsctl --share-printers&apos;，其他计算机才能访问</translation>
    </message>
    <message>
        <source>Remove a cutter queue.</source>
        <translation>删除一个切割机队列。</translation>
    </message>
    <message>
        <source>The queue to remove.</source>
        <translation>要删除的队列。</translation>
    </message>
    <message>
        <source>queue remove takes exactly one queue name</source>
        <translation>queue remove 只接受一个队列名</translation>
    </message>
    <message>
        <source>List the cutter queues CUPS knows, its own and the shared ones it finds on the network: name, where the jobs go, and its state.</source>
        <translation>列出 CUPS 已知的切割机队列，包括本机的和在网络上找到的共享队列：名称、作业去向及其状态。</translation>
    </message>
    <message>
        <source>queue list takes no arguments</source>
        <translation>queue list 不接受参数</translation>
    </message>
    <message>
        <source>no cutter queue</source>
        <translation>没有切割机队列</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>已共享</translation>
    </message>
    <message>
        <source>network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>rejecting</source>
        <translation>拒绝作业</translation>
    </message>
    <message>
        <source>Usage: cutjob queue add [--device ID] [--name NAME] [--share]
       cutjob queue remove NAME
       cutjob queue list
</source>
        <translation>用法：cutjob queue add [--device ID] [--name NAME] [--share]
      cutjob queue remove NAME
      cutjob queue list
</translation>
    </message>
    <message>
        <source>add, remove or list?</source>
        <translation>add、remove 还是 list？</translation>
    </message>
    <message>
        <source>unknown action %1: add, remove or list</source>
        <translation>未知操作 %1：应为 add、remove 或 list</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>The file keeps its earlier content.</source>
        <translation>文件保留原来的内容。</translation>
    </message>
    <message>
        <source>Its earlier content could not be put back.</source>
        <translation>无法恢复其原来的内容。</translation>
    </message>
    <message>
        <source>The content could not be written.</source>
        <translation>无法写入内容。</translation>
    </message>
    <message>
        <source>It is a symbolic link, which is not written through.</source>
        <translation>它是一个符号链接，不会经由它写入。</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>它是指向不存在的文件的链接。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>它是一个文件夹。</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>它不是普通文件。</translation>
    </message>
</context>
<context>
    <name>SendCommand</name>
    <message>
        <source>sending to %1: %2 of %3 bytes (%4%)</source>
        <translation>正在发送至 %1：%2 / %3 字节（%4%）</translation>
    </message>
    <message>
        <source>, %1 kB/s</source>
        <translation>，%1 kB/s</translation>
    </message>
    <message>
        <source>no cutter attached</source>
        <translation>未连接切割机</translation>
    </message>
    <message>
        <source>Write a cutter job file to a cutter and wait until it is sent. Ctrl-C stops the transfer.</source>
        <translation>把切割任务文件写入切割机，并等到发送完毕。按 Ctrl-C 停止传输。</translation>
    </message>
    <message>
        <source>The job to send.</source>
        <translation>要发送的任务。</translation>
    </message>
    <message>
        <source>Give up when the cutter takes no data at all for this many seconds (default %1). A cutter that is cutting takes data slowly; that is not a stop.</source>
        <translation>切割机在这么多秒内完全不接收数据时放弃（默认 %1）。正在切割的切割机接收数据较慢，这不算停止。</translation>
    </message>
    <message>
        <source>When another program is sending to the cutter, fail at once (&quot;cutter busy&quot;) instead of waiting until it has finished.</source>
        <translation>另一个程序正在向切割机发送时立即失败（“cutter busy”），而不是等它完成。</translation>
    </message>
    <message>
        <source>takes exactly one job file</source>
        <translation>只接受一个任务文件</translation>
    </message>
    <message>
        <source>--device needs an instance id</source>
        <translation>--device 需要一个实例 ID</translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds above 0</source>
        <translation>--timeout 需要大于 0 的秒数</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>waiting for %1: another program is sending to it</source>
        <translation>等待 %1：另一个程序正在向它发送</translation>
    </message>
    <message>
        <source>sent %1 bytes to %2</source>
        <translation>已向 %2 发送 %1 字节</translation>
    </message>
    <message>
        <source>stopped: %1 of %2 bytes went to %3</source>
        <translation>已停止：已向 %3 发送 %1 / %2 字节</translation>
    </message>
    <message>
        <source>transfer to %1 failed after %2 of %3 bytes: %4</source>
        <translation>向 %1 传输 %2 / %3 字节后失败：%4</translation>
    </message>
    <message>
        <source>no cutter with id &quot;%1&quot; is attached</source>
        <translation>没有连接 ID 为“%1”的切割机</translation>
    </message>
    <message>
        <source>cutter busy: another program is sending to %1</source>
        <translation>切割机忙：另一个程序正在向 %1 发送数据</translation>
    </message>
    <message>
        <source>cutter stopped accepting data after %1 of %2 bytes (it took nothing for %3 s)</source>
        <translation>切割机在接收 %1/%2 字节后停止接收数据（%3 秒内没有接收任何数据）</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 大于 %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 是空文件</translation>
    </message>
    <message>
        <source>it does not begin with the job header SD;MD (--raw sends it anyway)</source>
        <translation>它不以任务头 SD;MD 开头（--raw 仍会发送）</translation>
    </message>
    <message>
        <source>byte 0x%1 at offset %2 is not text (--raw sends it anyway)</source>
        <translation>偏移 %2 处的字节 0x%1 不是文本（--raw 仍会发送）</translation>
    </message>
    <message>
        <source>%1 is not a cutter job: %2</source>
        <translation>%1 不是切割任务：%2</translation>
    </message>
    <message>
        <source>Send the file&apos;s bytes whatever they are, not only a cutter job text.</source>
        <translation>不论文件内容为何都发送其字节，而不只是切割任务文本。</translation>
    </message>
    <message>
        <source>The instance id of the cutter (see &apos;cutjob devices&apos;); without it the first cutter listed that this user may open.</source>
        <translation>切割机的实例 ID（见“cutjob devices”）；省略时用列出的第一台当前用户可以打开的切割机。</translation>
    </message>
    <message>
        <source>waiting for %1: %2</source>
        <translation>等待 %1：%2</translation>
    </message>
    <message>
        <source>waiting for %1: the job is held (the cutter is absent or busy, or the job was held in CUPS); it is tried again shortly</source>
        <translation>等待 %1：作业已被挂起（切割机不在或正忙，或作业在 CUPS 中被挂起）；稍后将重试</translation>
    </message>
    <message>
        <source>waiting for %1: the job is queued</source>
        <translation>等待 %1：作业已排队</translation>
    </message>
    <message>
        <source>sending to %1: %2%</source>
        <translation>正在发送至 %1：%2%</translation>
    </message>
    <message>
        <source>sending to %1</source>
        <translation>正在发送至 %1</translation>
    </message>
    <message>
        <source>queued as job %1 on %2</source>
        <translation>已作为作业 %1 排入 %2</translation>
    </message>
    <message>
        <source>stopped: the job %1 was cancelled after %2% went to %3; the cutter ends it at its instruction with its closing</source>
        <translation>已停止：作业 %1 在向 %3 发送 %2% 后被取消；切割机在指令边界处以结束指令结束它</translation>
    </message>
    <message>
        <source>stopped: the job %1 was cancelled before it reached the cutter</source>
        <translation>已停止：作业 %1 在到达切割机之前被取消</translation>
    </message>
    <message>
        <source>the job %1 was cancelled on %2</source>
        <translation>作业 %1 已在 %2 上被取消</translation>
    </message>
    <message>
        <source>the job %1 on %2 failed</source>
        <translation>%2 上的作业 %1 失败</translation>
    </message>
    <message>
        <source>the print server no longer answers about the job %1 on %2: %3</source>
        <translation>打印服务器不再回应 %2 上作业 %1 的状态：%3</translation>
    </message>
    <message>
        <source>Send the job to this CUPS cutter queue (a name, or a URI such as ipp://HOST/printers/NAME; see &apos;cutjob queue list&apos;) and wait until it has ended; with --no-wait return as soon as the queue has it.</source>
        <translation>把作业发送到该 CUPS 切割机队列（名称，或 ipp://HOST/printers/NAME 之类的 URI；见 &apos;cutjob queue list&apos;）并等待其结束；使用 --no-wait 时队列收到作业后立即返回。</translation>
    </message>
    <message>
        <source>--queue needs a queue name or URI</source>
        <translation>--queue 需要队列名或 URI</translation>
    </message>
    <message>
        <source>--queue and --device exclude each other</source>
        <translation>--queue 与 --device 不能同时使用</translation>
    </message>
    <message>
        <source>sending to a CUPS queue is not available here</source>
        <translation>此处无法发送到 CUPS 队列</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is not a plain file; the defaults are used</source>
        <translation>%1 不是普通文件；将使用默认设置</translation>
    </message>
    <message>
        <source>%1 is not a plain file; the defaults are used and the settings are not saved</source>
        <translation>%1 不是普通文件；将使用默认设置，且不会保存设置</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1 set to %2, its largest value</source>
        <translation>%1已设为 %2（最大值）</translation>
    </message>
    <message>
        <source>%1 set to %2, its smallest value</source>
        <translation>%1已设为 %2（最小值）</translation>
    </message>
    <message>
        <source>Contour offset set to %1, its largest value</source>
        <translation>轮廓偏移已设为 %1，即其最大值</translation>
    </message>
    <message>
        <source>Contour offset set to %1, its smallest value</source>
        <translation>轮廓偏移已设为 %1，即其最小值</translation>
    </message>
</context>
<context>
    <name>SvgDocumentFile</name>
    <message>
        <source>%1 cannot be opened. %2</source>
        <translation>无法打开 %1。%2</translation>
    </message>
    <message>
        <source>The drawing could not be saved to %1. %2</source>
        <translation>无法把图稿保存到 %1。%2</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened; it was left as it is. Open it again to go on.</source>
        <translation>文件打开后被另一个程序改动过；已保持原样。请重新打开后再继续。</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>文件是只读的。</translation>
    </message>
    <message>
        <source>Its copy as it was opened could not be kept as %1: %2 The file was left as it is.</source>
        <translation>无法把打开时的副本保存为 %1：%2 文件已保持原样。</translation>
    </message>
    <message>
        <source>It could not be compressed.</source>
        <translation>无法压缩。</translation>
    </message>
    <message>
        <source>It is a compressed SVG file that cannot be unpacked: %1.</source>
        <translation>这是无法解压的压缩 SVG 文件：%1。</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 MB.</source>
        <translation>解压后超过 %1 MB。</translation>
    </message>
    <message>
        <source>it ends before its data does</source>
        <translation>文件在数据结束前就已截断</translation>
    </message>
    <message>
        <source>It was not well-formed XML when it was opened and the program could not mend it, so nothing was written and the file was left as it is. %1</source>
        <translation>文件打开时就不是格式正确的 XML，程序也无法修复，因此什么也没有写入，文件已保持原样。%1</translation>
    </message>
    <message>
        <source>The program produced a broken file, so nothing was written and the file was left as it is. %1</source>
        <translation>程序生成了损坏的文件，因此什么也没有写入，文件已保持原样。%1</translation>
    </message>
    <message>
        <source>Another program is changing the file; it was left as it is. Try again when that program has finished.</source>
        <translation>另一个程序正在修改该文件；文件保持原样。请在该程序完成后重试。</translation>
    </message>
    <message>
        <source>The file was left as it is.</source>
        <translation>文件保持原样。</translation>
    </message>
    <message>
        <source>A shape it would write lies out of any page.</source>
        <translation>它要写入的一个形状超出了任何页面。</translation>
    </message>
    <message>
        <source>%1 shapes it would write lie out of any page.</source>
        <translation>它要写入的 %1 个形状超出了任何页面。</translation>
    </message>
</context>
<context>
    <name>SvgImages</name>
    <message>
        <source>It names no file of this computer.</source>
        <translation>它指向的不是本机上的文件。</translation>
    </message>
    <message>
        <source>It names no file.</source>
        <translation>它没有指向任何文件。</translation>
    </message>
    <message>
        <source>It is named relative to a folder the drawing does not have.</source>
        <translation>它以相对路径给出，但绘图没有所在的文件夹。</translation>
    </message>
    <message>
        <source>It is no image the program can read.</source>
        <translation>它不是本程序能读取的图像。</translation>
    </message>
    <message>
        <source>Its size in pixels cannot be read.</source>
        <translation>无法读取其像素尺寸。</translation>
    </message>
    <message>
        <source>It has %1 x %2 pixels; an image may have %3 million at most.</source>
        <translation>它有 %1 x %2 像素；一幅图像最多只能有 %3 百万像素。</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>无法解码：%1。</translation>
    </message>
    <message>
        <source>An image with no link</source>
        <translation>未链接文件的图像</translation>
    </message>
    <message>
        <source>An embedded image</source>
        <translation>嵌入的图像</translation>
    </message>
    <message>
        <source>Its data: address holds no data.</source>
        <translation>其 data: 地址不含数据。</translation>
    </message>
    <message>
        <source>With it the drawing&apos;s images would have more than %1 million pixels.</source>
        <translation>加上它，绘图中的图像将超过 %1 百万像素。</translation>
    </message>
    <message>
        <source>With it the drawing&apos;s linked images would take more than %1.</source>
        <translation>加上它，绘图链接的图像将超过 %1。</translation>
    </message>
    <message>
        <source>%1 is not printed: %2</source>
        <translation>%1 未打印：%2</translation>
    </message>
    <message>
        <source>A drawing shown as an image links no files.</source>
        <translation>作为图像显示的绘图不链接任何文件。</translation>
    </message>
</context>
<context>
    <name>SvgPageRenderer</name>
    <message>
        <source>The drawing cannot be rendered: %1.</source>
        <translation>无法渲染图稿：%1。</translation>
    </message>
    <message>
        <source>The PDF cannot be written: %1.</source>
        <translation>无法写出 PDF：%1。</translation>
    </message>
    <message>
        <source>the drawing repeats content beyond what can be printed (%1)</source>
        <translation>图形重复的内容超出了可打印的范围（%1）</translation>
    </message>
    <message>
        <source>its clones or markers go past what the cut layer takes of them</source>
        <translation>其克隆或标记超出了切割层可接受的数量</translation>
    </message>
    <message>
        <source>clones, markers, masks or patterns nested more than %1 deep</source>
        <translation>克隆、标记、蒙版或图案嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>%1 elements to draw, at most %2</source>
        <translation>需绘制 %1 个元素，最多 %2 个</translation>
    </message>
    <message>
        <source>filters and masks print at %1 dpi so that the print takes seconds and fits in memory</source>
        <translation>滤镜和蒙版以 %1 dpi 打印，以便打印在数秒内完成且不超出内存</translation>
    </message>
    <message numerus="yes">
        <source>the drawing&apos;s filters and masks need more time and memory than a print may take, even at %2 dpi (%n elements drawn into images of the page; convert them to bitmaps)</source>
        <translation>
            <numerusform>图形的滤镜和蒙版所需的时间和内存超出打印可用的限度，即使以 %2 dpi 打印也是如此（%n 个元素需绘制成整页图像；请先将其转换为位图）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SvgReadBack</name>
    <message>
        <source>On line %1 the default namespace is declared twice in one start tag.</source>
        <translation>第 %1 行的一个开始标签两次声明了默认命名空间。</translation>
    </message>
    <message>
        <source>On line %1 the prefix %2 is declared twice in one start tag.</source>
        <translation>第 %1 行的一个开始标签两次声明了前缀 %2。</translation>
    </message>
    <message>
        <source>It is not well-formed XML on line %1: %2.</source>
        <translation>第 %1 行不是格式正确的 XML：%2。</translation>
    </message>
</context>
<context>
    <name>SvgReader</name>
    <message>
        <source>It is not an SVG document: its outermost element is &lt;%1&gt;.</source>
        <translation>这不是 SVG 文档：其最外层元素是 &lt;%1&gt;。</translation>
    </message>
    <message>
        <source>Its elements are nested more than %1 deep (line %2).</source>
        <translation>其元素嵌套超过 %1 层（第 %2 行）。</translation>
    </message>
    <message>
        <source>the file ends before the document does</source>
        <translation>文件在文档结束之前就结束了</translation>
    </message>
    <message>
        <source>It cannot be read as SVG: %1 (line %2, column %3).</source>
        <translation>无法作为 SVG 读取：%1（第 %2 行，第 %3 列）。</translation>
    </message>
    <message>
        <source>It is not an SVG document: it holds no elements.</source>
        <translation>这不是 SVG 文档：其中没有任何元素。</translation>
    </message>
    <message>
        <source>clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>marker</source>
        <translation>线端标记</translation>
    </message>
    <message>
        <source>flowed text</source>
        <translation>流动文本</translation>
    </message>
    <message>
        <source>foreign object</source>
        <translation>外部对象</translation>
    </message>
    <message>
        <source>The %1 of the &lt;svg&gt; element (&quot;%2&quot;) is not a length it can use.</source>
        <translation>&lt;svg&gt; 元素的 %1（“%2”）不是可用的长度。</translation>
    </message>
    <message>
        <source>The viewBox of the &lt;svg&gt; element (&quot;%1&quot;) cannot be read.</source>
        <translation>无法读取 &lt;svg&gt; 元素的 viewBox（“%1”）。</translation>
    </message>
    <message>
        <source>It has no page size: the &lt;svg&gt; element needs a width and a height or a viewBox.</source>
        <translation>没有页面尺寸：&lt;svg&gt; 元素需要宽度和高度，或者 viewBox。</translation>
    </message>
    <message>
        <source>Its page (%1 x %2 mm) is larger than any sheet a cutter can take.</source>
        <translation>其页面（%1 x %2 mm）比任何切割机能放入的纸张都大。</translation>
    </message>
    <message>
        <source>The path data of the &lt;%1&gt; element on line %2 cannot be read.</source>
        <translation>无法读取第 %2 行 &lt;%1&gt; 元素的路径数据。</translation>
    </message>
    <message>
        <source>The &lt;%1&gt; element on line %2 lies out of any page.</source>
        <translation>第 %2 行的 &lt;%1&gt; 元素不在任何页面内。</translation>
    </message>
    <message>
        <source>text on a path</source>
        <translation>路径文字</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>1 element not turned into shapes: %1</source>
        <translation>1 个元素未转成图形：%1</translation>
    </message>
    <message>
        <source>%1 elements not turned into shapes: %2</source>
        <translation>%1 个元素未转成图形：%2</translation>
    </message>
    <message>
        <source>It is empty.</source>
        <translation>文件是空的。</translation>
    </message>
    <message>
        <source>It is not UTF-8 text; save it as UTF-8 (plain SVG) and open it again.</source>
        <translation>这不是 UTF-8 文本；请另存为 UTF-8（纯 SVG）后重新打开。</translation>
    </message>
    <message>
        <source>1 image not printed and not cut: %1</source>
        <translation>1 个图像未打印也未切割：%1</translation>
    </message>
    <message>
        <source>%1 images not printed and not cut: %2</source>
        <translation>%1 个图像未打印也未切割：%2</translation>
    </message>
    <message>
        <source>%1 more.</source>
        <translation>另有 %1 个。</translation>
    </message>
    <message>
        <source>style sheet of another file</source>
        <translation>其他文件的样式表</translation>
    </message>
    <message>
        <source>mask of the outermost element</source>
        <translation>最外层元素的蒙版</translation>
    </message>
    <message>
        <source>clip path of the outermost element</source>
        <translation>最外层元素的剪切路径</translation>
    </message>
    <message>
        <source>drawing shown as an image</source>
        <translation>作为图像显示的绘图</translation>
    </message>
    <message>
        <source>%1 with a value that cannot be read</source>
        <translation>无法读取其值的 %1</translation>
    </message>
    <message>
        <source>1 path cut short at its error</source>
        <translation>1 条路径在其错误处截断</translation>
    </message>
    <message>
        <source>%1 paths cut short at their errors</source>
        <translation>%1 条路径在其错误处截断</translation>
    </message>
    <message>
        <source>1 length that cannot be read taken as not given</source>
        <translation>1 个无法读取的长度按未给出处理</translation>
    </message>
    <message>
        <source>%1 lengths that cannot be read taken as not given</source>
        <translation>%1 个无法读取的长度按未给出处理</translation>
    </message>
    <message>
        <source>1 transform that cannot be read taken as none</source>
        <translation>1 个无法读取的变换按无变换处理</translation>
    </message>
    <message>
        <source>%1 transforms that cannot be read taken as none</source>
        <translation>%1 个无法读取的变换按无变换处理</translation>
    </message>
</context>
<context>
    <name>TransferIndicator</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>usage: cutcompanion [DOCUMENT.svg]</source>
        <translation>用法：cutcompanion [文档.svg]</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
</context>
</TS>
