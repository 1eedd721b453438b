<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>使用帮助</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>开源软件许可</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
    </message>
    <message>
        <source>Open Open Source Software Licenses file failed.</source>
        <translation>无法打开开源软件许可文件。</translation>
    </message>
    <message>
        <source>Cannot open %1: no program to open PDF files is installed.</source>
        <translation>无法打开 %1：未安装可打开 PDF 文件的程序。</translation>
    </message>
    <message>
        <source>v%1build</source>
        <translation>v%1build</translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <source>BandWidthPage</source>
        <translation>BandWidthPage</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:30px; font-weight:600; color:#5e6fec;&quot;&gt;TextLabel&lt;/span&gt;&lt;br&gt;&lt;/br&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Device Count(unit)&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:30px; font-weight:600; color:#5e6fec;&quot;&gt;TextLabel&lt;/span&gt;&lt;br&gt;&lt;/br&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;设备数量(台)&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:72px; font-weight:600; color:#5e6fec;&quot;&gt;80&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; color:#dedede;&quot;&gt;----&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Channel Count(unit)&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:72px; font-weight:600; color:#5e6fec;&quot;&gt;80&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; color:#dedede;&quot;&gt;----&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;通道数量(路)&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Channel Counts</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>IPC Counts</source>
        <translation>IPC 数量</translation>
    </message>
    <message>
        <source>DVR Counts</source>
        <translation>DVR 数量</translation>
    </message>
    <message>
        <source>Total Band Width(%1)</source>
        <translation>总带宽(%1)</translation>
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>BaseDialog</source>
        <translation>BaseDialog</translation>
    </message>
    <message>
        <source>null content</source>
        <translation>无内容</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>CapacityCalculation</source>
        <translation>CapacityCalculation</translation>
    </message>
    <message>
        <source>Capacity Calculation :</source>
        <translation>容量计算：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>CatalogueReadLog</name>
    <message>
        <source>it does not exist</source>
        <translation>该文件不存在</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it cannot be opened for reading</source>
        <translation>无法打开读取</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>it is not a well-formed XML table, or it nests too deeply</source>
        <translation>不是格式正确的 XML 表，或嵌套层级过深</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>第 %1 行：引号内的字段没有结束</translation>
    </message>
    <message>
        <source>line %1: text follows a closing quote</source>
        <translation>第 %1 行：结束引号后还有文字</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>more than %1 rows below the header</source>
        <translation>表头下方超过 %1 行</translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>DataCalculatorPage</source>
        <translation>DataCalculatorPage</translation>
    </message>
    <message>
        <source>CalTime</source>
        <translation>录像时长</translation>
    </message>
    <message>
        <source>CalDisk</source>
        <translation>所需容量</translation>
    </message>
    <message>
        <source>CalBandWith</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>硬盘容量：</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>每天录像：</translation>
    </message>
    <message>
        <source>h</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>保存时间：</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>天</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>周</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>月</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>每天录像：</translation>
    </message>
    <message numerus="yes">
        <source>Day(s)</source>
        <translation>
            <numerusform> 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Week(s)</source>
        <translation>
            <numerusform> 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Day(s)</source>
        <translation>
            <numerusform> 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Week(s)</source>
        <translation>
            <numerusform> 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Month(s)</source>
        <translation>
            <numerusform> 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months(s)</source>
        <translation>
            <numerusform> 个月</numerusform>
        </translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a figure and its unit</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>DataDisplayPage</source>
        <translation>DataDisplayPage</translation>
    </message>
    <message>
        <source>Video can be saved:</source>
        <translation>录像可保存：</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>按天</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;天&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;天&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>天</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>按周</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;周&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;周&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>周</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>按月</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;月&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;个月&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>个月</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>确定清空所有通道吗？</translation>
    </message>
    <message>
        <source>Gpbs</source>
        <translation>Gbps</translation>
    </message>
    <message>
        <source>Mpbs</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Kpbs</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>File (*.pdf )</source>
        <translation>PDF 文件 (*.pdf )</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <source>h</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Quantity</source>
        <translation>设备数量</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>帧率(fps)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Recommended Bitrate(kbps)</source>
        <translation>推荐码率(kbps)</translation>
    </message>
    <message>
        <source>Space Given</source>
        <translation>已知硬盘容量</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>硬盘容量</translation>
    </message>
    <message>
        <source>Recording Time/day</source>
        <translation>每天录像时长</translation>
    </message>
    <message>
        <source>Recording Time By Day</source>
        <translation>录像保存时间(按天)</translation>
    </message>
    <message>
        <source>Recording Time By Week</source>
        <translation>录像保存时间(按周)</translation>
    </message>
    <message>
        <source>Recording Time By Month</source>
        <translation>录像保存时间(按月)</translation>
    </message>
    <message>
        <source>Time Given</source>
        <translation>已知保存时间</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>录像保存时间</translation>
    </message>
    <message>
        <source>Required Disk Space</source>
        <translation>所需硬盘容量</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Total device number</source>
        <translation>通道总数</translation>
    </message>
    <message>
        <source>Total Band Width</source>
        <translation>总带宽</translation>
    </message>
    <message>
        <source>Kestrel report</source>
        <translation>Kestrel 报告</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>Storage design</source>
        <translation>存储设计</translation>
    </message>
    <message>
        <source>Motion Recording</source>
        <translation>移动侦测录像</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>硬盘容量</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID 级别</translation>
    </message>
    <message>
        <source>Hot Spares per Recorder</source>
        <translation>每台录像机热备盘</translation>
    </message>
    <message>
        <source>Channels per Recorder</source>
        <translation>每台录像机通道数</translation>
    </message>
    <message>
        <source>Incoming Bandwidth per Recorder</source>
        <translation>每台录像机接入带宽</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Recorded Channels</source>
        <translation>录像通道数</translation>
    </message>
    <message>
        <source>Required Storage</source>
        <translation>所需存储容量</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>录像机数</translation>
    </message>
    <message>
        <source>Disks per Recorder</source>
        <translation>每台录像机硬盘数</translation>
    </message>
    <message>
        <source>Disks in All</source>
        <translation>硬盘总数</translation>
    </message>
    <message>
        <source>Usable Storage</source>
        <translation>可用存储容量</translation>
    </message>
    <message>
        <source>Channel Group</source>
        <translation>通道组</translation>
    </message>
    <message>
        <source>Recording Bitrate(kbps)</source>
        <translation>录像码率(kbps)</translation>
    </message>
    <message>
        <source>Share(%)</source>
        <translation>占比(%)</translation>
    </message>
    <message>
        <source>Storage(GB)</source>
        <translation>存储(GB)</translation>
    </message>
    <message>
        <source>Bays per Recorder</source>
        <translation>每台录像机盘位</translation>
    </message>
    <message>
        <source>Reserve per Recorder</source>
        <translation>每台录像机预留</translation>
    </message>
    <message>
        <source>No Recorder Takes the Plan</source>
        <translation>没有录像机能容纳该方案</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>Incoming Bandwidth</source>
        <translation>接入带宽</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Data Disks</source>
        <translation>数据盘</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Channel Groups</source>
        <translation>通道组</translation>
    </message>
    <message>
        <source>Recording Days</source>
        <translation>录像天数</translation>
    </message>
    <message>
        <source>Hours per Day</source>
        <translation>每天小时数</translation>
    </message>
    <message>
        <source>Farthest Distance per Level</source>
        <translation>各等级最远距离</translation>
    </message>
    <message>
        <source>Image detail</source>
        <translation>图像细节</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>光学参数</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>像素密度</translation>
    </message>
    <message>
        <source>Scene Width</source>
        <translation>场景宽度</translation>
    </message>
    <message>
        <source>Level Reached</source>
        <translation>达到等级</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>要求等级</translation>
    </message>
    <message>
        <source>Required Detail</source>
        <translation>细节要求</translation>
    </message>
    <message>
        <source>Lens for Required Level</source>
        <translation>达到要求等级的镜头</translation>
    </message>
    <message>
        <source>The report cannot be saved over its own plan %1. Choose another file.</source>
        <translation>报告不能覆盖其方案文件 %1，请选择其他文件。</translation>
    </message>
    <message>
        <source>Cannot save the report to %1: %2</source>
        <translation>无法将报告保存到 %1：%2</translation>
    </message>
    <message>
        <source>Video standard: %1</source>
        <translation>视频制式：%1</translation>
    </message>
    <message>
        <source>Untitled plan</source>
        <translation>未命名方案</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>DeviceEditor</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>通道数量：</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>码率类型：</translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>变码率</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>编码类型：</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Scene Complexity :</source>
        <translation>场景复杂度：</translation>
    </message>
    <message>
        <source>View/Recording</source>
        <translation>预览/录像</translation>
    </message>
    <message>
        <source>Live view &amp; Recording</source>
        <translation>预览和录像</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>推荐码率：</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 添加</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room.</source>
        <translation>低：细节少、运动少的场景，如楼梯间、仓库、会议室。</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>中：细节和运动适中的场景，如前台、校园停车场。</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>高：细节多、运动多或光线暗的场景，如车站、路口、广场。</translation>
    </message>
    <message>
        <source>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</source>
        <translation>注意：对于细节和运动极多的复杂场景，实际码率可能远高于推荐值。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>The plan holds %L1 groups, as many as a plan can. Delete groups it no longer needs, or plan the rest of the site in another plan.</source>
        <translation>该方案已有 %L1 个通道组，已达上限。请删除不再需要的通道组，或在另一个方案中规划其余部分。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Counts :</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>码率：</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>场景：</translation>
    </message>
    <message>
        <source>Counts : %1</source>
        <translation>数量：%1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>定码率：%1 kbps</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>变码率：%1 kbps</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>帧率：%1</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>分辨率：%1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>编码：%1</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>场景：%1</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading the new version...</source>
        <translation>正在下载新版本...</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file could not be written</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
</context>
<context>
    <name>GroupCsv</name>
    <message>
        <source>line %1: the column &quot;%2&quot; is there twice</source>
        <translation>第 %1 行：列“%2”出现了两次</translation>
    </message>
    <message>
        <source>line %1: the column &quot;%2&quot; is missing</source>
        <translation>第 %1 行：缺少列“%2”</translation>
    </message>
    <message>
        <source>holds no header row</source>
        <translation>没有表头行</translation>
    </message>
</context>
<context>
    <name>GroupImport</name>
    <message>
        <source>bitrateKbps: is missing, and the catalogue recommends none for this group</source>
        <translation>bitrateKbps：缺少，且目录没有为该组推荐码率</translation>
    </message>
</context>
<context>
    <name>GroupImportDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>ImageDetail</name>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>探测</translation>
    </message>
    <message>
        <source>Observe</source>
        <translation>观察</translation>
    </message>
    <message>
        <source>Recognise</source>
        <translation>辨认</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>检视</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 mm on %2 mm (%3°)</source>
        <translation>%1 mm 镜头，%2 mm 传感器（%3°）</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 px/m</source>
        <translation>%1 px/m</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>满足</translation>
    </message>
    <message>
        <source>Not met</source>
        <translation>未满足</translation>
    </message>
    <message>
        <source>no width is known for resolution %1</source>
        <translation>分辨率 %1 没有已知宽度</translation>
    </message>
</context>
<context>
    <name>ImageDetailDelegate</name>
    <message>
        <source>Field of view</source>
        <translation>视场角</translation>
    </message>
    <message>
        <source>Lens and sensor</source>
        <translation>镜头和传感器</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
</context>
<context>
    <name>ImageDetailPanel</name>
    <message>
        <source>Image detail</source>
        <translation>图像细节</translation>
    </message>
    <message>
        <source>Double-click a group&apos;s optics, distance or required level to change it.</source>
        <translation>双击通道组的光学参数、距离或要求等级即可修改。</translation>
    </message>
    <message>
        <source>Channel Group</source>
        <translation>通道组</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>光学参数</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>视场角</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Sensor Width</source>
        <translation>传感器宽度</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>要求等级</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>像素密度</translation>
    </message>
    <message>
        <source>Scene Width</source>
        <translation>场景宽度</translation>
    </message>
    <message>
        <source>Level Reached</source>
        <translation>达到等级</translation>
    </message>
    <message>
        <source>Required Detail</source>
        <translation>细节要求</translation>
    </message>
    <message>
        <source>Lens for Required Level</source>
        <translation>达到要求等级的镜头</translation>
    </message>
    <message>
        <source>Groups short of their required detail: %1</source>
        <translation>未达到要求等级的通道组：%1</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Select a group for the farthest distance per level.</source>
        <translation>选择一个通道组以查看各等级的最远距离。</translation>
    </message>
    <message>
        <source>%1 has no optics.</source>
        <translation>%1 没有光学参数。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Farthest distance per level for %1:</source>
        <translation>%1 各等级的最远距离：</translation>
    </message>
</context>
<context>
    <name>KestrelMainPage</name>
    <message>
        <source>KestrelMainPage</source>
        <translation>KestrelMainPage</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit the Kestrel software?</source>
        <translation>确定退出 Kestrel 吗？</translation>
    </message>
    <message>
        <source>Currently the latest version.</source>
        <translation>当前已是最新版本。</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加通道组</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>编辑通道组</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除通道组</translation>
    </message>
    <message>
        <source>Switch Standard</source>
        <translation>切换制式</translation>
    </message>
    <message>
        <source>Open Plan...</source>
        <translation>打开方案...</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>保存方案</translation>
    </message>
    <message>
        <source>Save Plan As...</source>
        <translation>方案另存为...</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>最近的方案</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>%1%2 - Kestrel</source>
        <translation>%1%2 - Kestrel</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>打开方案</translation>
    </message>
    <message>
        <source>Kestrel plans (*.%1)</source>
        <translation>Kestrel 方案 (*.%1)</translation>
    </message>
    <message>
        <source>Storage design</source>
        <translation>存储设计</translation>
    </message>
    <message>
        <source>Image detail</source>
        <translation>图像细节</translation>
    </message>
    <message>
        <source>New plan</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Export to spreadsheet...</source>
        <translation>导出到电子表格...</translation>
    </message>
    <message>
        <source>Import groups from CSV...</source>
        <translation>从 CSV 导入通道组...</translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation>工作簿 (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to Spreadsheet</source>
        <translation>导出到电子表格</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>逗号分隔值 (*.csv)</translation>
    </message>
    <message>
        <source>Import Groups from CSV</source>
        <translation>从 CSV 导入通道组</translation>
    </message>
    <message>
        <source>The spreadsheet cannot be saved over its own plan %1. Choose another file.</source>
        <translation>电子表格不能覆盖其方案文件 %1，请选择其他文件。</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Cannot save the language to %1.</source>
        <translation>无法将语言保存到 %1。</translation>
    </message>
    <message>
        <source>Restart Kestrel to see it in the language you chose.</source>
        <translation>请重新启动 Kestrel 以使用所选语言。</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::DownloadDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>已接收 %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::GroupImportDialog</name>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Import Groups</source>
        <translation>导入通道组</translation>
    </message>
    <message>
        <source>%1: %2 of %3 rows can be imported. Rows with a problem are left out.</source>
        <translation>%1：%3 行中有 %2 行可以导入。有问题的行将被跳过。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::LicensesDialog</name>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>开源软件许可</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No license texts were found in %1.</source>
        <translation>在 %1 中未找到许可文本。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 is not shown: it is larger than %2 KB.</source>
        <translation>未显示 %1：文件大于 %2 KB。</translation>
    </message>
    <message>
        <source>%1 is not a text file.</source>
        <translation>%1 不是文本文件。</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::SaveChangesDialog</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>是否保存对“%1”的更改？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PlanCatalogueCheck</name>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <translation>%1：“%2”不是 %3 之一</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>%1: is missing</source>
        <translation>%1：缺失</translation>
    </message>
    <message>
        <source>%1: must be a text</source>
        <translation>%1：必须是文本</translation>
    </message>
    <message>
        <source>%1: must be a number</source>
        <translation>%1：必须是数字</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number</source>
        <translation>%1：%2 不是整数</translation>
    </message>
    <message>
        <source>%1: %2 is above %3</source>
        <translation>%1：%2 大于 %3</translation>
    </message>
    <message>
        <source>%1: %2 is below %3</source>
        <translation>%1：%2 小于 %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <translation>%1：“%2”不是 %3 之一</translation>
    </message>
    <message>
        <source>%1: must be a list</source>
        <translation>%1：必须是列表</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <translation>%1：必须是对象</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>is no regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>大于 %1 MB</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>not JSON: %1 at offset %2</source>
        <translation>不是 JSON：%1，位置 %2</translation>
    </message>
    <message>
        <source>not a plan: the file holds no JSON object</source>
        <translation>不是方案：文件中没有 JSON 对象</translation>
    </message>
    <message>
        <source>kestrelPlan: version %1 is newer than this program reads (%2)</source>
        <translation>kestrelPlan：版本 %1 比本程序可读取的版本 (%2) 更新</translation>
    </message>
    <message>
        <source>Cannot save the plan to %1: %2</source>
        <translation>无法将方案保存到 %1：%2</translation>
    </message>
    <message>
        <source>%1: give hfovDegrees or focalLengthMm with sensorWidthMm, not both</source>
        <translation>%1：请给出 hfovDegrees，或 focalLengthMm 与 sensorWidthMm，不能同时给出</translation>
    </message>
    <message>
        <source>%1: give hfovDegrees, or focalLengthMm with sensorWidthMm</source>
        <translation>%1：请给出 hfovDegrees，或 focalLengthMm 与 sensorWidthMm</translation>
    </message>
    <message>
        <source>%1: needs optics</source>
        <translation>%1：需要光学参数</translation>
    </message>
    <message>
        <source>%1: no levels of detail are known</source>
        <translation>%1：没有已知的细节等级</translation>
    </message>
</context>
<context>
    <name>PlanLimits</name>
    <message>
        <source>contains the control character U+%1</source>
        <translation>包含控制字符 U+%1</translation>
    </message>
    <message>
        <source>%1 groups are more than the %2 a plan can hold</source>
        <translation>%1 个通道组超过了一个方案可容纳的 %2 个</translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>打开方案</translation>
    </message>
    <message>
        <source>Change Storage Design</source>
        <translation>修改存储设计</translation>
    </message>
    <message>
        <source>Remove Storage Design</source>
        <translation>移除存储设计</translation>
    </message>
    <message>
        <source>Change Group Recording</source>
        <translation>修改通道组录像</translation>
    </message>
    <message>
        <source>Change Image Detail</source>
        <translation>修改图像细节</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Import Groups</source>
        <translation>导入通道组</translation>
    </message>
</context>
<context>
    <name>PlanSummary</name>
    <message>
        <source>Plan: %1</source>
        <translation>方案：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n 个通道</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels: %1, IPC: %2, DVR: %3</source>
        <translation>通道：%1，IPC：%2，DVR：%3</translation>
    </message>
    <message>
        <source>Live-view bandwidth: %1 %2</source>
        <translation>预览带宽：%1 %2</translation>
    </message>
    <message>
        <source>Recording bitrate: %1 kbps</source>
        <translation>录像码率：%1 kbps</translation>
    </message>
    <message>
        <source>Time for %1 at %2 h a day: %3, %4, %5</source>
        <translation>%1 每天录像 %2 小时可保存：%3，%4，%5</translation>
    </message>
    <message>
        <source>Disk for %1 at %2 h a day: %3 %4</source>
        <translation>保存 %1、每天录像 %2 小时所需硬盘：%3 %4</translation>
    </message>
    <message>
        <source>Storage design: %1, %2, %3; %4 TB required, %5 TB usable</source>
        <translation>存储设计：%1，%2，%3；需要 %4 TB，可用 %5 TB</translation>
    </message>
    <message numerus="yes">
        <source>%1 recorder(s)</source>
        <translation>
            <numerusform>%1 台录像机</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 disk(s) each</source>
        <translation>
            <numerusform>每台 %1 块硬盘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 disk(s) in all</source>
        <translation>
            <numerusform>共 %1 块硬盘</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorder %1: channels %2, input %3 Mbps, storage %4 TB, data disks %5, disks %6, usable %7 TB; groups: %8</source>
        <translation>录像机 %1：通道 %2，接入 %3 Mbps，存储 %4 TB，数据盘 %5，硬盘 %6，可用 %7 TB；通道组：%8</translation>
    </message>
    <message>
        <source>%1: no image detail: %2</source>
        <translation>%1：无图像细节：%2</translation>
    </message>
    <message>
        <source>%1: image detail at %2 m: %3 px/m over %4 m, %5</source>
        <translation>%1：%2 m 处图像细节：%3 px/m，场景宽 %4 m，%5</translation>
    </message>
    <message>
        <source>below every level</source>
        <translation>低于所有等级</translation>
    </message>
    <message>
        <source>; required %1: %2</source>
        <translation>；要求 %1：%2</translation>
    </message>
    <message>
        <source>met</source>
        <translation>达到</translation>
    </message>
    <message>
        <source>not met</source>
        <translation>未达到</translation>
    </message>
    <message>
        <source> (a %1 mm lens reaches it)</source>
        <translation>（%1 mm 镜头可达到）</translation>
    </message>
    <message>
        <source>%1: farthest distance per level: %2</source>
        <translation>%1：各等级最远距离：%2</translation>
    </message>
    <message>
        <source>%1: %2, %3 kbps; recorded %4 kbps, %5 % of the recording, %6 GB; kept %7 d at %8 h a day, %9 % motion</source>
        <translation>%1：%2，%3 kbps；录像 %4 kbps，占录像的 %5%，%6 GB；保存 %7 天，每天 %8 小时，移动 %9%</translation>
    </message>
    <message>
        <source>Recorder bays: %1, reserve kept free: %2 %</source>
        <translation>录像机盘位：%1，预留空间：%2%</translation>
    </message>
    <message>
        <source>Storage design error: %1</source>
        <translation>存储设计错误：%1</translation>
    </message>
    <message>
        <source>Groups short of their required detail: %1</source>
        <translation>未达到要求细节的组数：%1</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>The report could not be printed</source>
        <translation>无法生成报告</translation>
    </message>
</context>
<context>
    <name>SaveChangesDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>不保存</translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>ScenceSelector</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>场景：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;获取图片失败&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>获取图片失败</translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>SizeDisplayPage</source>
        <translation>SizeDisplayPage</translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>所需硬盘容量：</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;&gt;&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;&gt;&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SpreadsheetExport</name>
    <message>
        <source>is neither a .csv nor an .xlsx file</source>
        <translation>既不是 .csv 文件也不是 .xlsx 文件</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>无法写入</translation>
    </message>
</context>
<context>
    <name>StorageDesign</name>
    <message>
        <source>RAID 1</source>
        <translation>RAID 1</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <translation>RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <translation>RAID 6</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <translation>RAID 10</translation>
    </message>
    <message>
        <source>No RAID</source>
        <translation>无 RAID</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: one channel needs %2 Mbps of recorder input / %3 TB, more than one recorder takes.</source>
        <translation>通道组“%1”：单个通道需要 %2 Mbps 录像机接入带宽 / %3 TB，超过一台录像机的容量。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n channel(s)</source>
        <translation>
            <numerusform>%1：%n 个通道</numerusform>
        </translation>
    </message>
    <message>
        <source>a disk</source>
        <translation>一块硬盘</translation>
    </message>
    <message numerus="yes">
        <source>%n bays cannot hold %1 with %2</source>
        <translation>
            <numerusform>%n 个盘位无法容纳 %1 和 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hot spares</source>
        <translation>
            <numerusform>%n 块热备盘</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageDesignPanel</name>
    <message>
        <source>Storage design</source>
        <translation>存储设计</translation>
    </message>
    <message>
        <source>Design inputs</source>
        <translation>设计参数</translation>
    </message>
    <message>
        <source>Motion recording:</source>
        <translation>移动侦测录像：</translation>
    </message>
    <message>
        <source>The share of the recording hours actually written, for event or motion recording.</source>
        <translation>实际写入的录像时长占比，用于事件或移动侦测录像。</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Disk size:</source>
        <translation>硬盘容量：</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>RAID level:</source>
        <translation>RAID 级别：</translation>
    </message>
    <message>
        <source>Hot spares per recorder:</source>
        <translation>每台录像机热备盘：</translation>
    </message>
    <message>
        <source>Channels per recorder:</source>
        <translation>每台录像机通道数：</translation>
    </message>
    <message>
        <source>Incoming bandwidth per recorder:</source>
        <translation>每台录像机接入带宽：</translation>
    </message>
    <message>
        <source>The recording bitrate one recorder takes in at most.</source>
        <translation>一台录像机最多可接入的录像码率。</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>Recorders and disks</source>
        <translation>录像机和硬盘</translation>
    </message>
    <message>
        <source>Hours recorded in the save period:</source>
        <translation>保存期内录像小时数：</translation>
    </message>
    <message>
        <source>Recorded channels:</source>
        <translation>录像通道数：</translation>
    </message>
    <message>
        <source>Recording bitrate:</source>
        <translation>录像码率：</translation>
    </message>
    <message>
        <source>Required storage:</source>
        <translation>所需存储容量：</translation>
    </message>
    <message>
        <source>Recorders:</source>
        <translation>录像机：</translation>
    </message>
    <message>
        <source>Disks per recorder:</source>
        <translation>每台录像机硬盘数：</translation>
    </message>
    <message>
        <source>Disks in all:</source>
        <translation>硬盘总数：</translation>
    </message>
    <message>
        <source>Usable storage:</source>
        <translation>可用存储容量：</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>通道组</translation>
    </message>
    <message>
        <source>Recording (kbps)</source>
        <translation>录像 (kbps)</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>占比 (%)</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>存储 (GB)</translation>
    </message>
    <message>
        <source>Remove from the Plan</source>
        <translation>从方案中移除</translation>
    </message>
    <message>
        <source>The plan goes back to the default design, and its report leaves the design out.</source>
        <translation>方案恢复默认设计，报告中不再包含存储设计。</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>Bays per recorder:</source>
        <translation>每台录像机盘位：</translation>
    </message>
    <message>
        <source>The drive bays of one recorder, hot spares included.</source>
        <translation>一台录像机的硬盘盘位数，含热备盘。</translation>
    </message>
    <message>
        <source>Reserve kept free:</source>
        <translation>预留空间：</translation>
    </message>
    <message>
        <source>The share of each recorder&apos;s usable capacity kept free for the file system, its index and headroom.</source>
        <translation>每台录像机可用容量中为文件系统、索引和余量保留的比例。</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天数</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>每天小时数</translation>
    </message>
    <message>
        <source>Motion (%)</source>
        <translation>移动侦测 (%)</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>Input (Mbps)</source>
        <translation>接入 (Mbps)</translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation>存储 (TB)</translation>
    </message>
    <message>
        <source>Data disks</source>
        <translation>数据盘</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Usable (TB)</source>
        <translation>可用 (TB)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>通道组</translation>
    </message>
    <message>
        <source>View</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>预览和录像</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>As the plan</source>
        <translation>同方案</translation>
    </message>
    <message>
        <source>The plan&apos;s value; type another for this group alone.</source>
        <translation>方案的值；输入其他值则仅用于该组。</translation>
    </message>
</context>
<context>
    <name>SummaryFigures</name>
    <message>
        <source>%1 h a day</source>
        <translation>每天 %1 小时</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>通道组</translation>
    </message>
    <message>
        <source>Channels viewed live</source>
        <translation>实时预览通道</translation>
    </message>
    <message>
        <source>IPC channels viewed live</source>
        <translation>实时预览的 IPC 通道</translation>
    </message>
    <message>
        <source>DVR channels viewed live</source>
        <translation>实时预览的 DVR 通道</translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation>实时预览带宽</translation>
    </message>
    <message>
        <source>Recording bitrate</source>
        <translation>录像码率</translation>
    </message>
    <message>
        <source>Disk for the recording time</source>
        <translation>用于计算录像时间的磁盘</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>录像时间</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>months</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Save period</source>
        <translation>保存期限</translation>
    </message>
    <message>
        <source>Disk for the save period</source>
        <translation>保存期限所需磁盘</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>录像机数</translation>
    </message>
    <message>
        <source>Disks per recorder</source>
        <translation>每台录像机的磁盘</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Storage required</source>
        <translation>所需存储</translation>
    </message>
    <message>
        <source>Storage usable</source>
        <translation>可用存储</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>确定吗？</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Data</source>
        <translation>更新数据</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>导入模板</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>提示：需要重启软件</translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation>场景,编码,分辨率,推荐码率(kbps),图片路径
</translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</source>
        <translation>医院,H.265,720P,1204,D:\secne\hospital1.png
</translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</source>
        <translation>医院,H.264,1080P,2048,D:\secne\hospital2.png
</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>导入成功，重启软件后生效。</translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>导入失败。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n scene(s); %1. Restart Software to Work.</source>
        <translation>
            <numerusform>已导入 %n 个场景；%1。重启软件后生效。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be copied: %1</source>
        <translation>
            <numerusform>%n 张图片无法复制：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpgradeTool</name>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>无法下载更新：%1</translation>
    </message>
    <message>
        <source>no new version has been found.</source>
        <translation>未找到新版本。</translation>
    </message>
    <message>
        <source>the download folder cannot be created.</source>
        <translation>无法创建下载文件夹。</translation>
    </message>
    <message>
        <source>the server gave the package a name that is not allowed.</source>
        <translation>服务器给出的安装包名称不被允许。</translation>
    </message>
    <message>
        <source>the package could not be saved.</source>
        <translation>无法保存安装包。</translation>
    </message>
    <message>
        <source>the server answered with status %1.</source>
        <translation>服务器返回状态 %1。</translation>
    </message>
    <message>
        <source>the connection to the server failed.</source>
        <translation>与服务器的连接失败。</translation>
    </message>
    <message>
        <source>the server stopped sending data.</source>
        <translation>服务器停止发送数据。</translation>
    </message>
    <message>
        <source>the download took too long.</source>
        <translation>下载耗时过长。</translation>
    </message>
    <message>
        <source>the package is too large.</source>
        <translation>安装包过大。</translation>
    </message>
    <message>
        <source>the package is damaged (its SHA-256 digest does not match).</source>
        <translation>安装包已损坏（SHA-256 摘要不匹配）。</translation>
    </message>
    <message>
        <source>the downloaded package could not be opened.</source>
        <translation>无法打开已下载的安装包。</translation>
    </message>
    <message>
        <source>the download was cancelled.</source>
        <translation>下载已取消。</translation>
    </message>
</context>
<context>
    <name>UpgradeToolClass</name>
    <message>
        <source>UpgradeTool</source>
        <translation>UpgradeTool</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>不再提示</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>WidgetDeviceListBorder</source>
        <translation>WidgetDeviceListBorder</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;暂无设备，&lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;请添加设备！&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WorkbookWriter</name>
    <message>
        <source>Figure</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>the workbook cannot be made in the temporary folder</source>
        <translation>无法在临时文件夹中创建工作簿</translation>
    </message>
    <message>
        <source>the workbook cannot be written: %1</source>
        <translation>无法写入工作簿：%1</translation>
    </message>
    <message>
        <source>the workbook cannot be read back: %1</source>
        <translation>无法读回工作簿：%1</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录像机</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>Input (Mbps)</source>
        <translation>接入 (Mbps)</translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation>存储 (TB)</translation>
    </message>
    <message>
        <source>Data disks</source>
        <translation>数据盘</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Usable (TB)</source>
        <translation>可用 (TB)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>通道组</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Kestrel is already running.</source>
        <translation>Kestrel 已在运行。</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>显示器分辨率低于 1024*768，确定要启动程序吗？</translation>
    </message>
    <message>
        <source>These catalogue files could not be read; the lists they fill are empty or incomplete:</source>
        <translation>无法读取以下目录文件，由其填充的列表为空或不完整：</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>aptui::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation> v2.0.0.3</translation>
    </message>
</context>
<context>
    <name>aptui::Switch</name>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>aptui::WindowTitle</name>
    <message>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
</context>
</TS>
